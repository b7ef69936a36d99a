#pragma once
// A model with a few resource types and cities, installed in a fresh registry,
// with scripted message boxes: the ground of the city and city-list tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScriptedMessages.h"
#include "model/objects/CGameCity.h"
#include "model/CGameModel.h"
#include "model/objects/CGameResource.h"
#include "model/CRegistry.h"

class CityFixture : public ::testing::Test {
protected:
    CityFixture() { registry->m_pGameModel = &model; }

    CGameResource* AddResource(const std::string& code, const std::string& name = {}) {
        auto resource = std::make_unique<CGameResource>();
        resource->m_strCode = code;
        resource->m_strName = name;
        CGameResource* stored = nullptr;
        model.m_MapResource.Put(code, std::move(resource), &stored);
        return stored;
    }

    CGameCity* AddCity(const std::string& id) {
        auto city = std::make_unique<CGameCity>();
        city->m_strId = id;
        CGameCity* stored = nullptr;
        model.m_MapCity.Put(id, std::move(city), &stored);
        return stored;
    }

    CScopedRegistry registry;
    CGameModel model;
    ScriptedMessages messages;
};
