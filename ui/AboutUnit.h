#pragma once
#include <QDialog>

// The About box; created hidden at start-up.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    TAboutBox();
    void RunCreateHandler() {}
    int ShowModal() { return exec(); }
};

extern TAboutBox* AboutBox;
