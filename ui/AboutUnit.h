#pragma once
// The About box: product, maker, notice, version and web address over a
// turning, pulsing picture; the text block slides up each time it is shown.
#include <QDialog>

class QGraphicsBlurEffect;
class QLabel;
class QPushButton;
class QShowEvent;
class TFloatAnimation;
class TLayoutGroup;
class TRotatedImage;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // Builds the controls, hidden; the picture starts turning at once.
    TAboutBox();
    // The application calls it once, right after assigning AboutBox.
    void RunCreateHandler();
    // Closing by "Close", the close box or Escape gives 2.
    int ShowModal();

    void FormCreate();
    void FormShow();
    void FormClose();
    void CloseButtonClick();

    void done(int result) override;
    void reject() override;

    TLayoutGroup* Layout1;
    TRotatedImage* ImageControl1;
    QGraphicsBlurEffect* GaussianBlurEffect1;
    TFloatAnimation* FloatAnimation1;
    TFloatAnimation* FloatAnimation2;
    TLayoutGroup* Layout2;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label6;
    QPushButton* CloseButton;
    TFloatAnimation* FloatAnimation3;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void BuildAnimations();
};

extern TAboutBox* AboutBox;
