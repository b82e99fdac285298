#include "ui/AboutUnit.h"

#include "platform/CompositorSizes.h"
#include "ui/AboutCredit.h"
#include "ui/FrameCentring.h"
#include "ui_AboutUnit.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QUrl>

#include <algorithm>

namespace tavolux {

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TAboutBox>()), Centring(new FrameCentring(*this))
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    ui->Version->setText(ui->Version->text().arg(QLatin1String(TAVOLUX_VERSION)));
    ui->Label4->setText(ui->Label4->text().arg(QLatin1String(HomePageAddress)));
    ui->Label1->setText(AboutCredit());
    FitLinesToTexts();
    AllowCompositorSizes(*this);
    connect(ui->Label4, &TLinkLabel::OnClick, this, &TAboutBox::Label4Click);
    connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

TAboutBox::~TAboutBox() = default;

// The panel is laid out for the English texts. A line whose translation is wider than its label
// wraps onto more lines, and a line whose font is taller than the label (the Japanese and Chinese
// fonts are) takes its font's height; the lines below it move down by what it grew, and the panel
// and the box grow with them: the box keeps its width and every text stays whole.
void TAboutBox::FitLinesToTexts()
{
    QList<QLabel*> lines = ui->Panel1->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    std::ranges::stable_sort(lines, {}, [](const QLabel* line) { return line->y(); });
    int grown = 0;
    for (QLabel* line : lines) {
        line->move(line->x(), line->y() + grown);
        if (line->text().isEmpty())
            continue;
        if (!line->wordWrap() &&
            line->fontMetrics().horizontalAdvance(line->text()) > line->contentsRect().width())
            line->setWordWrap(true);
        const int needed =
            line->wordWrap() ? line->heightForWidth(line->width()) : line->sizeHint().height();
        if (needed > line->height()) {
            grown += needed - line->height();
            line->resize(line->width(), needed);
        }
    }
    if (grown == 0)
        return;
    ui->Panel1->resize(ui->Panel1->width(), ui->Panel1->height() + grown);
    ui->OKButton->move(ui->OKButton->x(), ui->OKButton->y() + grown);
    setFixedSize(width(), height() + grown);
}

int TAboutBox::ExecOnScreenOf(const QWidget& window)
{
    Centring->CentreOnScreenOf(window);
    return exec();
}

void TAboutBox::Label4Click()
{
    QDesktopServices::openUrl(QUrl(QLatin1String(HomePageAddress)));
}

void TAboutBox::showEvent(QShowEvent* event)
{
    // Every showing starts on OK, so that Enter closes the box as it opens.
    ui->OKButton->setFocus();
    QDialog::showEvent(event);
}

void TAboutBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // QDialog would close the box on Escape; accepting the key also keeps it from travelling
        // on to the parent.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tavolux
