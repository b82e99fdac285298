#include "ui/ToolButton.h"

#include "ui/FocusRing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace tavolux {

namespace {

// Where in caption the letter of an Alt shortcut is underlined: its first appearance at the
// start of a word, else its first appearance anywhere; -1 when the shortcut is no Alt+letter
// or the caption lacks the letter.
qsizetype MnemonicPosition(const QString& caption, const QKeySequence& shortcut)
{
    if (shortcut.count() != 1 || shortcut[0].keyboardModifiers() != Qt::AltModifier)
        return -1;
    const int key = shortcut[0].key();
    if (key > 0xffff || !QChar(key).isLetterOrNumber())
        return -1;
    const QChar letter = QChar(key).toUpper();
    for (qsizetype i = 0; i < caption.size(); ++i)
        if (caption[i].toUpper() == letter && (i == 0 || !caption[i - 1].isLetterOrNumber()))
            return i;
    return caption.indexOf(letter, 0, Qt::CaseInsensitive);
}

} // namespace

TToolButton::TToolButton(QWidget* parent) : QToolButton(parent)
{
    // Alt goes to whichever widget of the window has the focus; the button hears it on the way.
    qApp->installEventFilter(this);
}

bool TToolButton::eventFilter(QObject* watched, QEvent* event)
{
    bool held = AltHeld;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == window() &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt)
            held = event->type() == QEvent::KeyPress;
        break;
    }
    case QEvent::WindowDeactivate:
        // Alt+Tab: the release goes to another window.
        if (watched == window())
            held = false;
        break;
    default:
        break;
    }
    if (held != AltHeld) {
        AltHeld = held;
        update();
    }
    return QToolButton::eventFilter(watched, event);
}

void TToolButton::keyPressEvent(QKeyEvent* event)
{
    // Enter on either keyboard presses the button, as it does a push button; a held key
    // presses it once.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QToolButton::keyPressEvent(event);
}

QString TToolButton::DrawnCaption() const
{
    const QString caption = text().trimmed();
    const qsizetype underlined = AltHeld ? MnemonicPosition(caption, shortcut()) : -1;
    QString drawn;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (i == underlined)
            drawn += u'&';
        // A '&' of the caption's own is drawn as itself.
        if (caption[i] == u'&')
            drawn += u'&';
        drawn += caption[i];
    }
    return drawn;
}

void TToolButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.text = DrawnCaption();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    if (ShowsFocusRing(option.state))
        DrawFocusRing(painter, rect(), palette().color(QPalette::Highlight),
                      palette().color(QPalette::Window));
}

} // namespace tavolux
