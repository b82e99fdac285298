// The yardstick for start-up: the smallest Qt Widgets program that shows a window.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Tavolux"));
    label.show();
    return QApplication::exec();
}
