/*
 * Checks how a resource is classified by the letters of its code, and that it answers its own code
 * as its id.
 */
#include <gtest/gtest.h>

#include "model/objects/CGameResource.h"

namespace {

CGameResource Resource(const std::string& code) {
    CGameResource resource;
    resource.m_strCode = code;
    return resource;
}

// The first letter must be 'x' and the second neither 'p' nor 'y'. A lone "x" has no second letter
// to exclude it and stays minable, while "ppppp" fails on its first letter.
TEST(GameResource, OnlyNaturalResourcesOtherThanFoodAndScienceAreMinable) {
    const struct {
        const char* code;
        bool minable;
    } cases[] = {
        {"xi001", true}, {"xd001", true},  {"xw001", true},  {"xp001", false}, {"xy001", false},
        {"x", true},     {"ei001", false}, {"vs001", false}, {"ppppp", false}, {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Resource(c.code).IsMinable(), c.minable) << c.code;
    }
}

TEST(GameResource, ShipHullsAreTheVDepartment) {
    EXPECT_TRUE(Resource("vs001").IsShipHull());
    EXPECT_FALSE(Resource("cs001").IsShipHull());
    EXPECT_FALSE(Resource("").IsShipHull());
}

// A resource belongs to nobody, so its owner id is empty.
TEST(GameResource, AnswersItsCodeAndName) {
    CGameResource resource = Resource("wa003");
    resource.m_strName = "Long Bow";
    EXPECT_EQ(resource.m_nKind, KIND_RESOURCE);
    EXPECT_EQ(resource.GetId(), "wa003");
    EXPECT_EQ(resource.GetName(), "Long Bow");
    EXPECT_EQ(resource.GetOwnerId(), "");
}

}  // namespace
