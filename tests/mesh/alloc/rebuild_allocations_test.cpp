// Counts the heap allocations of a shape rebuild: this program replaces the global operator new, so it runs
// on its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine/app/harness.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/animation_curve.hpp"
#include "engine/render/mesh_holder.hpp"
#include "mesh/primitive_shape.hpp"

namespace {
thread_local bool counting = false;
thread_local long long allocations = 0;
}  // namespace

// Every unaligned form through malloc and free, out of line so that the compiler pairs no malloc with a
// delete it inlines.
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (counting) ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

// The allocations of one call of f on this thread.
template <class F>
long long Allocations(F&& f) {
  allocations = 0;
  counting = true;
  f();
  counting = false;
  return allocations;
}

TEST(RebuildAllocationsTest, TheCountsTakeNewAllocations) {
  // Kept in a volatile, so that the optimiser cannot drop the pair of new and delete.
  EXPECT_EQ(Allocations([] {
              int* volatile kept = new int(1);
              delete kept;
            }),
            1);
}

TEST(RebuildAllocationsTest, ASecondRebuildOfEveryKindAtItsDefaultsAllocatesNothing) {
  eng::Harness harness;
  for (const PrimitiveShapeTp kind : eng::EnumValues<PrimitiveShapeTp>()) {
    auto object = eng::SceneObject::Create(u"Shape");
    object->AddComponent<eng::MeshHolder>();
    auto shape = object->AddComponent<PrimitiveShape>();
    shape->type = kind;
    shape->rotModelAc = eng::AnimationCurve::Linear(0, 0.5f, 1, 1);
    shape->UpdShp();
    EXPECT_EQ(Allocations([&] { shape->UpdShp(); }), 0) << eng::ToUtf8(eng::EnumName(kind));
  }
}

}  // namespace
