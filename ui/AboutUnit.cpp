#include "ui/AboutUnit.h"

#include "ui/FrameCentring.h"
#include "ui_AboutUnit.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QUrl>

namespace tavolux {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TAboutBox>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    ui->Version->setText(ui->Version->text().arg(QLatin1String(TAVOLUX_VERSION)));
    ui->Label4->setText(ui->Label4->text().arg(QLatin1String(HomePageAddress)));
    ui->Label4->installEventFilter(this);
    connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
    // Placing the dialog by program keeps it from re-centring on later showings: it comes back
    // where it was closed.
    new FrameCentring(*this);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::Label4Click()
{
    QDesktopServices::openUrl(QUrl(QLatin1String(HomePageAddress)));
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->Label4 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        ui->Label4->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        Label4Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tavolux
