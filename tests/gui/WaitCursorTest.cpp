/*
 * The test stacks wait-cursor guards and a cursor set by hand on Qt's override stack and checks
 * that leaving a scope brings back the cursor beneath it.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

#include "ui/WaitCursor.h"

namespace {

Qt::CursorShape OverrideShape() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

TEST(WaitCursor, GuardsNestAndEachRestoresWhatItSet) {
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        CWaitCursor outer;
        EXPECT_EQ(OverrideShape(), Qt::WaitCursor);
        QGuiApplication::setOverrideCursor(Qt::CrossCursor);
        {
            CWaitCursor inner;
            EXPECT_EQ(OverrideShape(), Qt::WaitCursor);
        }
        EXPECT_EQ(OverrideShape(), Qt::CrossCursor);
        // The cross must come off before outer ends, because restoreOverrideCursor pops whatever
        // is on top.
        QGuiApplication::restoreOverrideCursor();
        EXPECT_EQ(OverrideShape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
