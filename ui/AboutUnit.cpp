#include "ui/AboutUnit.h"

#include "platform/CompositorSizes.h"
#include "ui/AboutCredit.h"
#include "ui/FrameCentring.h"
#include "ui_AboutUnit.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QUrl>

namespace tavolux {

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TAboutBox>()), Centring(new FrameCentring(*this))
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    AllowCompositorSizes(*this);
    ui->Version->setText(ui->Version->text().arg(QLatin1String(TAVOLUX_VERSION)));
    ui->Label4->setText(ui->Label4->text().arg(QLatin1String(HomePageAddress)));
    ui->Label1->setText(AboutCredit());
    connect(ui->Label4, &TLinkLabel::OnClick, this, &TAboutBox::Label4Click);
    connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

TAboutBox::~TAboutBox() = default;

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
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tavolux
