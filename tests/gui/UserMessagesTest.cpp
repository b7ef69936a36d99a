/*
 * These tests run user messages through Qt's event queue and look at what reaches the other end. A
 * Receiver copies the id and both parameters of the messages it recognises into a log owned by the
 * test, so the log can still be read after the receiver is gone. No event loop runs here: posted
 * messages stay queued until a test calls sendPostedEvents, while sent ones are expected in the
 * log as soon as the call returns.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <vector>

#include "ui/UserMessages.h"

namespace {

struct Delivery {
    int id;
    qintptr w;
    qintptr l;
    bool operator==(const Delivery&) const = default;
};

// GoogleTest finds this function through the argument's namespace and prints a mismatch with it,
// as readable numbers instead of raw bytes.
void PrintTo(const Delivery& d, std::ostream* os) {
    *os << "{" << d.id << ", " << d.w << ", " << d.l << "}";
}

// Writes every user message it receives into a log that outlives it.
class Receiver : public QObject {
public:
    explicit Receiver(std::vector<Delivery>& log) : m_Log(log) {}

protected:
    void customEvent(QEvent* event) override {
        // AsUserMessage gives null for an id that is not the event's own, so one event adds at
        // most one entry; a message with an id outside this list leaves no trace in the log.
        for (int id : {UWM_GLOBAL_CENTERON, UWM_REFRESH, UWM_ROUTE_REFRESHLIST}) {
            if (const CUserMessageEvent* message = AsUserMessage(event, id))
                m_Log.push_back({message->Id(), message->WParam(), message->LParam()});
        }
    }

private:
    std::vector<Delivery>& m_Log;
};

TEST(UserMessages, PostedMessagesWaitForTheEventLoopAndArriveInOrder) {
    std::vector<Delivery> log;
    Receiver receiver(log);
    const qintptr far = qintptr(1) << 40;  // pointer-sized parameters survive whole

    PostUserMessage(&receiver, UWM_GLOBAL_CENTERON, -3, 70);
    PostUserMessage(&receiver, UWM_ROUTE_REFRESHLIST, far, -far);
    PostUserMessage(&receiver, UWM_REFRESH);
    EXPECT_TRUE(log.empty());

    QCoreApplication::sendPostedEvents(&receiver);
    std::vector<Delivery> expected{
        {UWM_GLOBAL_CENTERON, -3, 70}, {UWM_ROUTE_REFRESHLIST, far, -far}, {UWM_REFRESH, 0, 0}};
    EXPECT_EQ(log, expected);
}

TEST(UserMessages, SentMessageArrivesBeforeTheCallReturns) {
    std::vector<Delivery> log;
    Receiver receiver(log);

    EXPECT_TRUE(SendUserMessage(&receiver, UWM_GLOBAL_CENTERON, 12, -7));
    std::vector<Delivery> expected{{UWM_GLOBAL_CENTERON, 12, -7}};
    EXPECT_EQ(log, expected);

    // Nothing was left in the queue.
    QCoreApplication::sendPostedEvents(&receiver);
    EXPECT_EQ(log, expected);
}

TEST(UserMessages, MessageToADeletedReceiverIsDropped) {
    std::vector<Delivery> log;
    QPointer<QObject> window = new Receiver(log);

    // The window closes (deleteLater) while a message to it is still queued.
    PostUserMessage(window, UWM_REFRESH, 1, 2);
    window->deleteLater();
    // Delivering just the deferred deletion destroys the receiver while its UWM_REFRESH is still
    // waiting; a plain sendPostedEvents would hand over the older message first and fill the log.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(window.isNull());
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(log.empty());

    // Posting or sending through the null QPointer does nothing.
    PostUserMessage(window, UWM_REFRESH);
    EXPECT_FALSE(SendUserMessage(window, UWM_REFRESH));
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(log.empty());
}

TEST(UserMessages, IdsOutsideTheUserRangeAreRefused) {
    std::vector<Delivery> log;
    Receiver receiver(log);
    // The first two ids lie below WM_USER. QEvent::User is 1000 and QEvent::MaxUser 65535, so the
    // last one is WM_USER + 64536, one step beyond the 64535 that separates them.
    for (int id : {0, WM_USER - 1, WM_USER + (QEvent::MaxUser - QEvent::User) + 1}) {
        EXPECT_EQ(CUserMessageEvent::TypeOf(id), QEvent::None) << id;
        EXPECT_FALSE(SendUserMessage(&receiver, id)) << id;
        PostUserMessage(&receiver, id);
    }
    QCoreApplication::sendPostedEvents(&receiver);
    EXPECT_TRUE(log.empty());
}

TEST(UserMessages, MessageIsRecognisedOnlyByItsOwnIdAndClass) {
    CUserMessageEvent refresh(UWM_REFRESH, 0, 0);
    EXPECT_TRUE(IsUserMessage(&refresh, UWM_REFRESH));
    EXPECT_FALSE(IsUserMessage(&refresh, UWM_CITY_RESETCITY));

    // A plain event of the same type number is somebody else's.
    QEvent foreign(CUserMessageEvent::TypeOf(UWM_REFRESH));
    EXPECT_FALSE(IsUserMessage(&foreign, UWM_REFRESH));
    EXPECT_FALSE(IsUserMessage(nullptr, UWM_REFRESH));
}

}  // namespace
