#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/BlockPool.h"

// Blocks of every class, and of sizes too big to pool, stay apart, aligned and
// intact while others come and go.
TEST(BlockPool, BlocksNeverOverlapAndKeepWhatIsWrittenInThem) {
    struct Block {
        unsigned char* p;
        size_t size;
        unsigned char fill;
    };
    const size_t sizes[] = {1, 16, 63, 64, 65, 200, 1000, 4095, 4096, 4097, 20000};
    std::vector<Block> live;
    unsigned char fill = 1;
    auto take = [&](size_t size) {
        auto* p = static_cast<unsigned char*>(engine::BlockPool::Allocate(size));
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % alignof(std::max_align_t), 0u) << size;
        std::memset(p, fill, size);
        live.push_back({p, size, fill});
        fill = static_cast<unsigned char>(fill % 250 + 1);
    };
    auto intact = [](const Block& b) {
        for (size_t i = 0; i < b.size; ++i)
            if (b.p[i] != b.fill) return false;
        return true;
    };
    for (int round = 0; round < 3; ++round) {
        for (int n = 0; n < 40; ++n)
            for (size_t size : sizes) take(size);
        // Give back every other block, then take as many again: freed blocks are reused.
        std::vector<Block> kept;
        for (size_t i = 0; i < live.size(); ++i) {
            ASSERT_TRUE(intact(live[i])) << "block of " << live[i].size << " bytes";
            if (i % 2) engine::BlockPool::Release(live[i].p, live[i].size);
            else kept.push_back(live[i]);
        }
        live = kept;
    }
    for (const Block& b : live) {
        EXPECT_TRUE(intact(b)) << "block of " << b.size << " bytes";
        engine::BlockPool::Release(b.p, b.size);
    }
}
