#include "ui/AboutUnit.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox()
{
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(305, 273);
}
