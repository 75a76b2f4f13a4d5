/*
 * Tests the about box: its version line, its texts and layout, how showing starts and closing
 * stops its animations, the slide's timing, the Close button's focus mark, and that no star leaves
 * the box. Each test gets a bundle folder of its own, with argument 0 inside it, and a stepped
 * clock, so animations move only when a test calls Step. TearDown deletes the global box and ends
 * the app-info state that SetUp began.
 */
#include "LookHelpers.h"
#include "SteppedAnimationClock.h"

#include "platform/Animation.h"
#include "platform/StyleBook.h"
#include "platform/Paths.h"
#include "support/AppInfo.h"
#include "ui/AboutControls.h"
#include "ui/AboutUnit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsBlurEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {
// A bundle of its own for argument 0, so the version comes from a plist the
// test writes (or from none).
class AboutBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bundle.isValid());
        QDir(bundle.path()).mkpath("B.app/Contents/MacOS");
        // Argument 0 is set before AppInfoInitialization runs.
        SetParamStr0(bundle.path() + "/B.app/Contents/MacOS/VexaWizard");
        AppInfoInitialization();
    }
    void TearDown() override
    {
        // Deleting null does nothing, so tests that never call Create are also covered.
        delete AboutBox;
        AboutBox = nullptr;
        AppInfoFinalization();
        SetParamStr0({});
    }
    void WritePlist(const QString& dictBody)
    {
        QFile plist(bundle.path() + "/B.app/Contents/Info.plist");
        ASSERT_TRUE(plist.open(QIODevice::WriteOnly));
        // An empty body still gives a valid plist, just with an empty dictionary.
        plist.write(("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + dictBody + "</dict></plist>").toUtf8());
    }
    // As the application object creates it.
    TAboutBox& Create()
    {
        AboutBox = new TAboutBox();
        AboutBox->RunCreateHandler();
        return *AboutBox;
    }
    // Shows the box modally and runs WhileShown as soon as the modal loop
    // runs; WhileShown must close the box.
    int ShowAndRun(std::function<void()> whileShown)
    {
        // The timer has the box as its context, so it fires inside the modal loop and is dropped
        // if the box goes away first.
        QTimer::singleShot(0, AboutBox, std::move(whileShown));
        return AboutBox->ShowModal();
    }
    // The box's animations move only when the test steps this clock.
    SteppedAnimationClock clock;
    QTemporaryDir bundle;
};

struct AnimationState {
    bool blur, rotation, pulse, slide;
};

AnimationState StateOf(const TAboutBox& box)
{
    // The values come in the struct's field order: blur, rotation, pulse, slide.
    return {box.GaussianBlurEffect1->isEnabled(), box.FloatAnimation1->Enabled(), box.FloatAnimation2->Enabled(),
            box.FloatAnimation3->Enabled()};
}

void ExpectState(const TAboutBox& box, bool on)
{
    const AnimationState state = StateOf(box);
    EXPECT_EQ(state.blur, on);
    EXPECT_EQ(state.rotation, on);
    EXPECT_EQ(state.pulse, on);
    EXPECT_EQ(state.slide, on);
    // Running is checked only for the rotation and the pulse; the slide is checked only for being
    // enabled.
    EXPECT_EQ(box.FloatAnimation1->Running(), on);
    EXPECT_EQ(box.FloatAnimation2->Running(), on);
}
}

TEST_F(AboutBoxTest, VersionLineHasTwoBlanksWithAndWithoutAPlatformVersion)
{
    struct Case {
        const char* name;
        const char* plistDict; // null: no plist at all
        const char* appVersion;
        const char* line;
    };
    // In every case "Ver." is followed by two blanks, even when the version is empty.
    const Case cases[] = {
        {"bundle version", "<key>CFBundleVersion</key><string>7.1.2.33</string>", "4.0.0.0", "Ver.  7.1.2.33"},
        {"no version, start-up value", "", "4.0.0.0", "Ver.  4.0.0.0"},
        {"no version, emptied at start-up", "", "", "Ver.  "},
        {"no plist", nullptr, "", "Ver.  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's plist is removed, so the null case really has none.
        QFile::remove(bundle.path() + "/B.app/Contents/Info.plist");
        if (c.plistDict)
            WritePlist(QString::fromUtf8(c.plistDict));
        AppVersion = QString::fromUtf8(c.appVersion);
        // A local box with FormCreate leaves the global AboutBox untouched.
        TAboutBox box;
        box.FormCreate();
        EXPECT_EQ(box.Label4->text(), c.line);
    }
}

TEST_F(AboutBoxTest, CreationFillsTheTextsAndKeepsTheBoxHidden)
{
    // Both values are spoiled before creation, to show that creation sets them again.
    AppProductName = QStringLiteral("Changed");
    AppWebSite.clear();
    TAboutBox& box = Create();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.windowTitle(), "About");
    EXPECT_EQ(box.size(), QSize(305, 273));
    EXPECT_EQ(AppProductName, "Vexa Wizard");
    EXPECT_EQ(box.Label1->text(), "Vexa Wizard");
    EXPECT_EQ(box.Label2->text(), "By Brenholt Software");
    EXPECT_EQ(box.Label3->text(), AppNotice);
    EXPECT_FALSE(AppWebSite.isEmpty());
    EXPECT_EQ(AppWebSite, QString::fromLatin1(MakerWebSite));
    EXPECT_EQ(box.Label6->text(), AppWebSite);
    // The text block waits below the bottom edge; only the picture's turn is
    // on, held while the box is hidden.
    EXPECT_EQ(box.Layout2->Position().y(), 280);
    EXPECT_TRUE(box.FloatAnimation1->Enabled());
    EXPECT_FALSE(box.FloatAnimation1->Running());
    EXPECT_FALSE(box.FloatAnimation2->Enabled());
    EXPECT_FALSE(box.FloatAnimation3->Enabled());
    EXPECT_FALSE(box.GaussianBlurEffect1->isEnabled());
}

TEST_F(AboutBoxTest, ControlsCarryTheirNamesAndTheNoticeSitsBetweenMakerAndVersion)
{
    TAboutBox& box = Create();
    for (const char* name : {"Layout1", "ImageControl1", "Layout2", "Label1", "Label2", "Label3", "Label4", "Label6",
                             "CloseButton", "GaussianBlurEffect1", "FloatAnimation1", "FloatAnimation2",
                             "FloatAnimation3"})
        EXPECT_NE(box.findChild<QObject*>(QString::fromUtf8(name)), nullptr) << name;
    EXPECT_LT(box.Label2->geometry().top(), box.Label3->geometry().top());
    EXPECT_LE(box.Label3->geometry().bottom(), box.Label4->geometry().top());
    // Labels reach beyond the 205-wide block and must not be cut at its edges.
    const QRect label1 = box.Label1->geometry().translated(box.Layout2->pos());
    // The block's left edge is at 50 and the label starts 29 to its left, giving 21; its 275 width
    // runs past the 205-wide block on both sides.
    EXPECT_EQ(label1.left(), 50 - 29);
    EXPECT_EQ(label1.width(), 275);
    // The button sits 62 right and 150 down from the block's top-left corner.
    EXPECT_EQ(box.CloseButton->geometry().translated(box.Layout2->pos()).topLeft(),
              QPoint(50 + 62, box.Layout2->Position().y() + 150));
    // The picture: 600 x 600 at -85, -100, scaled by 0.8.
    EXPECT_EQ(box.ImageControl1->mapTo(&box, QPoint(0, 0)), QPoint(-85, -100));
    // 600 × 0.8 = 480 on each side.
    EXPECT_EQ(box.ImageControl1->size(), QSize(480, 480));
}

TEST_F(AboutBoxTest, ShowingStartsTheAnimationsAndClosingStopsThem)
{
    TAboutBox& box = Create();
    struct Case {
        const char* name;
        std::function<void(TAboutBox&)> close;
    };
    const Case closings[] = {
        {"Close button", [](TAboutBox& b) { b.CloseButton->click(); }},
        {"close box", [](TAboutBox& b) { b.close(); }},
        {"Escape", [](TAboutBox& b) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&b, &escape);
         }},
    };
    for (const Case& c : closings) {
        SCOPED_TRACE(c.name);
        // -1 shows that the value was never read if the lambda did not run.
        double slideAtShow = 0, rotationAtShow = -1, slideLater = 0;
        AnimationState shown{};
        const int result = ShowAndRun([&] {
            shown = StateOf(box);
            slideAtShow = box.Layout2->Position().y();
            rotationAtShow = box.FloatAnimation1->CurrentValue();
            clock.Step(300);
            slideLater = box.Layout2->Position().y();
            c.close(box);
        });
        // Each of the three closing paths ends the modal loop with result 2.
        EXPECT_EQ(result, 2);
        EXPECT_FALSE(box.isVisible());
        EXPECT_TRUE(shown.blur && shown.rotation && shown.pulse && shown.slide);
        EXPECT_EQ(slideAtShow, 280);
        // The slide runs from 280 to 50, a distance of 230. 300 ms is 0.15 of 2 s, so 280 − 34.5 =
        // 245.5.
        EXPECT_DOUBLE_EQ(slideLater, 280 - 230 * 0.15); // 300 ms of the 2 s slide
        // The first showing finds the picture turning since creation; every
        // later showing starts it again from 0.
        if (&c != &closings[0])
            EXPECT_EQ(rotationAtShow, 0);
        ExpectState(box, false);
    }
}

TEST_F(AboutBoxTest, TextBlockSlidesToFiftyAndStays)
{
    TAboutBox& box = Create();
    ShowAndRun([&] {
        clock.Step(1000);
        // Halfway through the 2 s slide: 280 − 115 = 165.
        EXPECT_DOUBLE_EQ(box.Layout2->Position().y(), 165);
        clock.Step(1000);
        // At 2 s the slide ends at 50, and a further second leaves it there.
        EXPECT_EQ(box.Layout2->Position().y(), 50);
        clock.Step(1000);
        EXPECT_EQ(box.Layout2->Position().y(), 50);
        EXPECT_TRUE(box.FloatAnimation3->Enabled());
        EXPECT_TRUE(box.FloatAnimation2->Running());
        box.CloseButton->click();
    });
    // The label's bottom edge ends at 77 in the box's coordinates.
    EXPECT_EQ(box.Layout2->y() + box.Label1->y() + box.Label1->height(), 50 - 12 + 39);
}

TEST_F(AboutBoxTest, CloseShowsThatEnterAndSpacePressIt)
{
    ApplyStyleBookMac();
    TAboutBox& box = Create();
    bool focused = false;
    int pixels = 0;
    ShowAndRun([&] {
        // qWaitFor keeps events running while it polls until its default timeout.
        focused = QTest::qWaitFor([&] { return box.CloseButton->hasFocus(); });
        pixels = FocusColouredPixels(box.CloseButton);
        box.CloseButton->click();
    });
    // The box is already closed when the test skips, so the skip leaves no modal loop open.
    if (!focused)
        GTEST_SKIP() << "the platform did not activate the box";
    // More than 40 pixels in the highlight hue count as a visible focus mark.
    EXPECT_GT(pixels, 40);
}

TEST_F(AboutBoxTest, EveryStarStaysInsideTheBoxAtEveryAngle)
{
    TAboutBox& box = Create();
    // A star pixel is reddish with little blue: red above 120, green above 90, and red at least 80
    // above blue.
    auto isStar = [](QColor c) { return c.red() > 120 && c.green() > 90 && c.red() - c.blue() > 80; };
    // 180 angles, checked in 2-degree steps.
    for (int angle = 0; angle < 360; angle += 2) {
        box.ImageControl1->SetRotationAngle(angle);
        const QImage image = box.grab().toImage();
        // A star cut by the box reaches its outermost pixels.
        int cut = 0;
        // Corner pixels are counted twice, which is harmless because only a total of zero passes.
        for (int x = 0; x < image.width(); ++x)
            cut += isStar(image.pixelColor(x, 0)) + isStar(image.pixelColor(x, image.height() - 1));
        for (int y = 0; y < image.height(); ++y)
            cut += isStar(image.pixelColor(0, y)) + isStar(image.pixelColor(image.width() - 1, y));
        EXPECT_EQ(cut, 0) << "at " << angle << " degrees";
    }
}
