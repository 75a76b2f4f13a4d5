// An error that leaves an event handler is shown to the user, and the program
// goes on.
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/SysUtils.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(ErrorReporting, AnErrorLeavingAHandlerIsShownAndTheProgramGoesOn)
{
    QStringList messages;
    SetMessageSink([&](const QString& text) { messages << text; });
    QPushButton button;
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, &button, [&] {
        if (++clicks == 1)
            throw EFCreateError("Cannot write the file");
    });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(messages, QStringList{"Cannot write the file"});

    // Handlers our own code calls directly are guarded the same way.
    Guarded([] { throw std::runtime_error("plain error"); });
    EXPECT_EQ(messages.last(), "plain error");
    SetMessageSink({});
}
