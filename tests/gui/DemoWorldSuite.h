#pragma once
// A demo world made once per test suite in a temporary folder that its tests share.

#include <gtest/gtest.h>

#include "MakeDemoWorld.h"
#include "TempDir.h"

class DemoWorldSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new TempDir;
        MakeDemoWorld(folder->path());
    }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }

    static inline TempDir* folder = nullptr;
};
