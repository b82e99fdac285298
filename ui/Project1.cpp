/*
 * Starts the program: the application object is built first and so outlives both forms.
 */
#include "ui/AboutUnit.h"
#include "ui/Application.h"
#include "ui/Unit1.h"

int main(int argc, char* argv[])
{
    tavolux::TApplication application(argc, argv);
    tavolux::TForm1 Form1;
    tavolux::TAboutBox AboutBox;
    Form1.SetAboutBox(&AboutBox);
    Form1.show();
    return tavolux::TApplication::exec();
}
