#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TAboutBox;
}

namespace tavolux {

class FrameCentring;

// The maker's web page, shown in the About box and opened by a click on it.
inline constexpr char HomePageAddress[] = "https://tavolux.org/";

// The About box: the product's name, version and credits, and the link to the maker's page.
// OK (or Enter) and the title bar close it; Escape does not. Tab reaches the link, and Space or
// Enter opens it then. It opens centred on the screen of the window that opens it the first time
// and where it was last closed afterwards.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

    // Shows the box modally, the first time centred on the screen that window is on.
    int ExecOnScreenOf(const QWidget& window);

    void Label4Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FitLinesToTexts();

    std::unique_ptr<Ui::TAboutBox> ui;
    // Placing the box by program keeps QDialog from centring it again on later showings: it comes
    // back where it was closed.
    FrameCentring* Centring;
};

} // namespace tavolux
