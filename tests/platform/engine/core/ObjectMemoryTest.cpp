// How objects are kept in memory: the pools' blocks, the weak handles' tokens and the transform's
// rectangle, which is made only when set.
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/engine/core/Transform.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

using Testing::EngineTest;

// Components of sizes that fall in odd and even steps of the pools, some over-aligned.
template <size_t Bytes, size_t Align = alignof(Component)>
struct alignas(Align) Payload : Component {
    char bytes[Bytes] = {};
};

template <class T>
void ExpectAlignedAndApart(GameObject* host, int count) {
    std::vector<T*> made;
    for (int i = 0; i < count; ++i) made.push_back(host->AddComponent<T>());
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(reinterpret_cast<uintptr_t>(made[i]) % alignof(T), 0u) << sizeof(T) << " bytes, block " << i;
        std::memset(made[i]->bytes, i + 1, sizeof(made[i]->bytes));
    }
    for (int i = 0; i < count; ++i)
        for (char c : made[i]->bytes) ASSERT_EQ(c, static_cast<char>(i + 1)) << sizeof(T) << " bytes, block " << i;
}

TEST(ObjectPools, BlocksKeepTheirTypesAlignmentAndNeverOverlap) {
    Engine engine(std::make_unique<ManualClock>());
    GameObject* host = GameObject::Create("Host");
    ExpectAlignedAndApart<Payload<1>>(host, 9);
    ExpectAlignedAndApart<Payload<9>>(host, 9);
    ExpectAlignedAndApart<Payload<17, 16>>(host, 9);
    ExpectAlignedAndApart<Payload<40, 32>>(host, 9);
    ExpectAlignedAndApart<Payload<300, 8>>(host, 9);
    // Raw blocks of every size up to a few lines: a size that is a multiple of 16 may hold a type
    // aligned to 16, any other at most to 8.
    std::vector<std::pair<void*, size_t>> blocks;
    for (size_t size = 1; size <= 200; ++size) {
        for (int k = 0; k < 3; ++k) {
            void* p = ObjectPool::Allocate(size);
            const size_t need = size % 16 == 0 ? 16 : (size % 8 == 0 ? 8 : 1);
            EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % need, 0u) << size;
            std::memset(p, static_cast<int>(size), size);
            blocks.emplace_back(p, size);
        }
    }
    for (auto [p, size] : blocks) {
        const auto* bytes = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < size; ++i) ASSERT_EQ(bytes[i], static_cast<unsigned char>(size)) << size;
        ObjectPool::Free(p, size);
    }
}

class ObjectMemory : public EngineTest {};

TEST_F(ObjectMemory, TokensExpireWithTheirObjectWhoeverHoldsThem) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    std::weak_ptr<const void> tokenA = a->LifeToken(), tokenB = b->GetTransform()->LifeToken();
    EXPECT_EQ(a->LifeToken().lock(), tokenA.lock());  // one token an object, however often asked
    Handle<GameObject> handleA(a);
    Destroy(a);
    Step();
    EXPECT_TRUE(tokenA.expired());
    EXPECT_FALSE(handleA);
    EXPECT_FALSE(tokenB.expired());
    Destroy(b);
    Step();
    EXPECT_TRUE(tokenB.expired());
}

TEST_F(ObjectMemory, RectangleReadsItsDefaultsUntilSetAndCopiesAreTheirOwn) {
    GameObject* plain = GameObject::Create("Plain");
    const Transform* t = plain->GetTransform();
    EXPECT_EQ(t->AnchorMin(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(t->AnchorMax(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(t->Pivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(t->SizeDelta(), Vector2(100, 100));
    EXPECT_EQ(t->GetRect().width, 100);

    GameObject* panel = GameObject::Create("Panel");
    panel->GetTransform()->SetSizeDelta({400, 300});
    GameObject* row = GameObject::Create("Row", panel);
    row->GetTransform()->SetAnchors({0, 1}, {1, 1});
    row->GetTransform()->SetPivot({0, 1});
    row->GetTransform()->SetSizeWithCurrentAnchors(1, 40);
    GameObject* copy = Instantiate(row, panel);
    Transform* c = copy->GetTransform();
    EXPECT_EQ(c->AnchorMin(), Vector2(0, 1));
    EXPECT_EQ(c->Pivot(), Vector2(0, 1));
    EXPECT_EQ(c->Size(), Vector2(500, 40));  // stretched across, plus the default 100
    c->SetSizeDelta({-20, 60});
    EXPECT_EQ(row->GetTransform()->Size(), Vector2(500, 40));
    EXPECT_EQ(c->Size(), Vector2(380, 60));
    // A copy of an object that never set its rectangle reads the defaults and can set its own.
    GameObject* plainCopy = Instantiate(plain, nullptr);
    plainCopy->GetTransform()->SetPivot({0, 0});
    EXPECT_EQ(t->Pivot(), Vector2(0.5f, 0.5f));
    Destroy(row);
    Step();
    EXPECT_EQ(c->Size(), Vector2(380, 60));
}

}  // namespace
}  // namespace Platform
