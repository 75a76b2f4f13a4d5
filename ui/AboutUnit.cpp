#include "ui/AboutUnit.h"

#include "platform/Animation.h"
#include "platform/SimpleControls.h"
#include "support/AppInfo.h"
#include "support/GetVersion.h"
#include "ui/AboutControls.h"
#include "ui/StarRingPicture.h"

#include <QApplication>
#include <QGraphicsBlurEffect>
#include <QPushButton>
#include <QShowEvent>

TAboutBox* AboutBox = nullptr;

namespace {
enum class Kind { Layout, ImageControl, Label, CornerButton };
// Title: size 20, bold, red. Info: the style's font in aqua. Notice: the
// style's font in white, wrapped.
enum class Look { Plain, Title, Info, Notice };

struct AboutControlRow {
    const char* name;
    Kind kind;
    const char* parent; // empty: the form itself
    QRectF rect;        // in the parent, before Scale
    double scale;
    const char* text;
    Look look;
};

// In the order of the form: a later sibling lies above an earlier one.
const AboutControlRow kControls[] = {
    {"Layout1", Kind::Layout, "", {0, 0, 305, 273}, 1.0, "", Look::Plain},
    {"ImageControl1", Kind::ImageControl, "Layout1", {-85, -100, 600, 600}, 0.8, "", Look::Plain},
    {"Layout2", Kind::Layout, "", {50, 24, 205, 225}, 1.0, "", Look::Plain},
    {"Label1", Kind::Label, "Layout2", {-29, -12, 275, 39}, 1.0, "", Look::Title},
    {"Label2", Kind::Label, "Layout2", {-33, 14, 275, 35}, 1.0, "", Look::Title},
    {"Label3", Kind::Label, "Layout2", {-35, 47, 275, 26}, 1.0, "", Look::Notice},
    {"Label4", Kind::Label, "Layout2", {-35, 73, 275, 15}, 1.0, "", Look::Info},
    {"Label6", Kind::Label, "Layout2", {-35, 103, 275, 15}, 1.0, "", Look::Info},
    {"CloseButton", Kind::CornerButton, "Layout2", {62, 150, 80, 22}, 1.0, "Close", Look::Plain},
};

// Blur amounts are in layout units of softness; the effect wants a radius in
// pixels. At this factor the largest amount clearly softens the stars.
constexpr double kBlurRadiusPerAmount = 2.0;

void ApplyLook(QLabel* label, Look look)
{
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QPalette palette = label->palette();
    QFont font = QApplication::font();
    switch (look) {
    case Look::Title:
        font.setPixelSize(20);
        font.setBold(true);
        palette.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0x00));
        break;
    case Look::Info:
        palette.setColor(QPalette::WindowText, QColor(0x00, 0xFF, 0xFF));
        break;
    case Look::Notice:
        palette.setColor(QPalette::WindowText, Qt::white);
        label->setWordWrap(true);
        break;
    case Look::Plain:
        break;
    }
    label->setFont(font);
    label->setPalette(palette);
}

QWidget* MakeControl(const AboutControlRow& row, QWidget* parent, const QRectF& box)
{
    switch (row.kind) {
    case Kind::Layout:
        return new TLayoutGroup(parent, box);
    case Kind::ImageControl:
        return new TRotatedImage(parent, StarRingPicture());
    case Kind::Label: {
        auto* label = new TLabel(parent);
        label->setText(QString::fromUtf8(row.text));
        ApplyLook(label, row.look);
        return label;
    }
    case Kind::CornerButton:
        return new QPushButton(QString::fromUtf8(row.text), parent);
    }
    return nullptr;
}
}

TAboutBox::TAboutBox()
{
    setWindowTitle(QStringLiteral("About"));
    // A fixed box with only a close box; on top, so a main window that stays
    // on top cannot hide it while it waits modally.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setFixedSize(305, 273);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, Qt::black);
    setPalette(ground);
    setAutoFillBackground(true);

    BuildControls();
    BuildAnimations();
    connect(CloseButton, &QPushButton::clicked, this, &TAboutBox::CloseButtonClick);
}

void TAboutBox::BuildControls()
{
    for (const AboutControlRow& row : kControls) {
        QWidget* parent = *row.parent ? findChild<QWidget*>(QString::fromUtf8(row.parent)) : this;
        const QRectF box(row.rect.topLeft(), row.rect.size() * row.scale);
        QWidget* control = MakeControl(row, parent, box);
        control->setObjectName(QString::fromUtf8(row.name));
        if (auto* group = qobject_cast<TLayoutGroup*>(parent))
            group->Place(control, box);
        else if (row.kind != Kind::Layout)
            control->setGeometry(box.toRect());
    }
    Layout1 = findChild<TLayoutGroup*>(QStringLiteral("Layout1"));
    ImageControl1 = findChild<TRotatedImage*>(QStringLiteral("ImageControl1"));
    Layout2 = findChild<TLayoutGroup*>(QStringLiteral("Layout2"));
    Label1 = findChild<QLabel*>(QStringLiteral("Label1"));
    Label2 = findChild<QLabel*>(QStringLiteral("Label2"));
    Label3 = findChild<QLabel*>(QStringLiteral("Label3"));
    Label4 = findChild<QLabel*>(QStringLiteral("Label4"));
    Label6 = findChild<QLabel*>(QStringLiteral("Label6"));
    CloseButton = findChild<QPushButton*>(QStringLiteral("CloseButton"));
    ImageControl1->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TAboutBox::BuildAnimations()
{
    using Interpolation = TFloatAnimation::Interpolation;
    GaussianBlurEffect1 = new QGraphicsBlurEffect(this);
    GaussianBlurEffect1->setObjectName(QStringLiteral("GaussianBlurEffect1"));
    GaussianBlurEffect1->setBlurHints(QGraphicsBlurEffect::AnimationHint);
    GaussianBlurEffect1->setBlurRadius(1 * kBlurRadiusPerAmount);
    GaussianBlurEffect1->setEnabled(false);
    ImageControl1->setGraphicsEffect(GaussianBlurEffect1);

    FloatAnimation1 = new TFloatAnimation(ImageControl1, ImageControl1, "RotationAngle", 0, 360, 12000, true,
                                          false, Interpolation::Linear);
    FloatAnimation1->setObjectName(QStringLiteral("FloatAnimation1"));
    QGraphicsBlurEffect* blur = GaussianBlurEffect1;
    FloatAnimation2 = new TFloatAnimation(
        blur, [blur](double amount) { blur->setBlurRadius(amount * kBlurRadiusPerAmount); }, 0, 3, 4000, true,
        true, Interpolation::Sinusoidal);
    FloatAnimation2->setObjectName(QStringLiteral("FloatAnimation2"));
    TLayoutGroup* block = Layout2;
    FloatAnimation3 = new TFloatAnimation(
        block, [block](double y) { block->SetPositionY(y); }, 280, 50, 2000, false, false, Interpolation::Linear);
    FloatAnimation3->setObjectName(QStringLiteral("FloatAnimation3"));

    // The rotation is enabled from the start, so the first showing finds it
    // turning; it holds while the box is hidden, so a hidden box costs no
    // timer ticks.
    FloatAnimation1->SetEnabled(true);
    FloatAnimation1->SetPaused(true);
}

void TAboutBox::RunCreateHandler() { FormCreate(); }

int TAboutBox::ShowModal() { return exec(); }

void TAboutBox::FormCreate()
{
    Layout2->SetPositionY(280);
    AppProductName = QStringLiteral("Vexa Wizard");
    Label1->setText(AppProductName);
    Label2->setText(QStringLiteral("By Brenholt Software"));
    Label3->setText(AppNotice);
    QString version = GetAppVersion();
    if (version.isEmpty())
        version = AppVersion;
    Label4->setText(QStringLiteral("Ver. ") + QStringLiteral(" ") + version);
    if (AppWebSite.isEmpty())
        AppWebSite = QString::fromLatin1(MakerWebSite);
    Label6->setText(AppWebSite);
}

void TAboutBox::FormShow()
{
    GaussianBlurEffect1->setEnabled(true);
    FloatAnimation1->SetEnabled(true);
    FloatAnimation2->SetEnabled(true);
    FloatAnimation3->SetEnabled(true);
}

void TAboutBox::FormClose()
{
    GaussianBlurEffect1->setEnabled(false);
    FloatAnimation1->SetEnabled(false);
    FloatAnimation2->SetEnabled(false);
    FloatAnimation3->SetEnabled(false);
}

void TAboutBox::CloseButtonClick() { close(); }

void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FloatAnimation1->SetPaused(false);
    // Not when the window system merely shows it again (restored from the dock).
    if (!event->spontaneous())
        FormShow();
}

// Every way out of the modal loop passes here, so the animations always stop.
void TAboutBox::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TAboutBox::reject() { done(2); }
