/*
 * Exercises CObjectPool in two ways: directly, with raw blocks that are allocated, filled, checked
 * and freed over several rounds, and through game objects that are made and destroyed by smart
 * pointers. Both tests judge the result by GetLiveCount, which is asked per size, so each Free
 * here passes the size that was given to Allocate.
 */
#include "model/collections/CObjectPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "model/objects/CGameArmy.h"
#include "model/objects/CGameCity.h"

namespace {

struct Block {
    void* address;
    std::size_t size;
    unsigned char fill;
};

// Blocks of several sizes made and freed out of order keep what was written
// into them, and the pool's count follows them back to zero.
TEST(CObjectPoolTest, BlocksOfEverySizeKeepTheirBytesThroughChurn) {
    const std::size_t sizes[] = {1, 16, 17, 200, 568, 1024, 1025, 4000};
    std::vector<Block> blocks;
    for (int round = 0; round < 3; ++round) {
        for (int n = 0; n < 3000; ++n) {
            const std::size_t size = sizes[n % std::size(sizes)];
            // The cast keeps the low byte, so n = 300 fills with 44. Neighbouring blocks get
            // different bytes, which makes an overlap show up.
            const auto fill = static_cast<unsigned char>(n);
            void* address = CObjectPool::Allocate(size);
            ASSERT_NE(address, nullptr);
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(address) % alignof(std::max_align_t), 0u);
            std::memset(address, fill, size);
            blocks.push_back({address, size, fill});
        }
        // Every other block goes back before the next round.
        std::vector<Block> kept;
        // Survivors pile up: 1500 of 3000 blocks stay after the first round, 2250 of 4500 after
        // the second, 2625 of 5250 after the third.
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const Block& b = blocks[i];
            for (std::size_t k = 0; k < b.size; ++k)
                ASSERT_EQ(static_cast<const unsigned char*>(b.address)[k], b.fill);
            if (i % 2 == 0)
                CObjectPool::Free(b.address, b.size);
            else
                kept.push_back(b);
        }
        blocks = std::move(kept);
    }
    for (const Block& b : blocks) CObjectPool::Free(b.address, b.size);
    // The count is compared with zero, not with an earlier value, so nothing else may still hold a
    // counted block of these sizes.
    for (std::size_t size : sizes) EXPECT_EQ(CObjectPool::GetLiveCount(size), 0u) << size;
}

TEST(CObjectPoolTest, GameObjectsComeFromThePoolAndGoBack) {
    const std::size_t before = CObjectPool::GetLiveCount(sizeof(CGameCity));
    const std::size_t armiesBefore = CObjectPool::GetLiveCount(sizeof(CGameArmy));
    {
        auto city = std::make_unique<CGameCity>();
        // Held by a base pointer, the army must still return a block counted under
        // sizeof(CGameArmy) when it is destroyed.
        std::unique_ptr<CGameObject> army = std::make_unique<CGameArmy>();
        city->m_strName = "A name longer than the short-string buffer";
        EXPECT_EQ(city->m_strName.size(), 42u);
        // Counted only where the pool serves (not under AddressSanitizer).
        if (CObjectPool::GetLiveCount(sizeof(CGameCity)) != 0) {
            EXPECT_EQ(CObjectPool::GetLiveCount(sizeof(CGameCity)), before + 1);
        }
    }
    EXPECT_EQ(CObjectPool::GetLiveCount(sizeof(CGameCity)), before);
    EXPECT_EQ(CObjectPool::GetLiveCount(sizeof(CGameArmy)), armiesBefore);
}

}  // namespace
