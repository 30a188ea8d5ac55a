/*
 * Checks curves, the animators that play them on an object, and paths measured by length. An
 * animator is driven either by time and its speed or by a named parameter.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/BezierPath.h"
#include "engine/scene/GameObject.h"
#include "support/basics/EngineTest.h"

namespace engine {
namespace {

TEST(Curve, PassesThroughItsKeysWithoutOvershootAndHoldsItsEnds) {
    const Curve drag{{0, 0}, {0.2f, 0.003f}, {0.8f, 0.07f}, {1, 0.4f}};
    EXPECT_FLOAT_EQ(drag.Evaluate(0.8f), 0.07f);
    EXPECT_EQ(drag.Evaluate(-1), 0);
    EXPECT_EQ(drag.Evaluate(9), 0.4f);
    EXPECT_EQ(drag.Evaluate(NAN), 0);
    // The keys only rise, so any overshoot between them would show up as a fall from one sample to
    // the next.
    for (int i = 0; i < 100; ++i) EXPECT_LE(drag.Evaluate(i * 0.01f), drag.Evaluate((i + 1) * 0.01f));
}

using Animation = support::EngineTest;

TEST_F(Animation, ClipsFollowTimeOrTheirParameter) {
    GameObject& bone = GameObject::Create("bone");
    auto& looping = bone.AddComponent<Animator>();
    looping.tracks = {{bone, Animator::Channel::X, {{0, 0}, {1, 10}}}};
    looping.speed = 2;
    auto& driven = bone.AddComponent<Animator>();
    driven.tracks = {{bone, Animator::Channel::Roll, {{0, 0}, {1, -40}}}};
    driven.parameter = "twist";

    driven.SetFloat("twist", 0.5f);
    driven.SetFloat("other", 1);
    // At speed 2 the looping clip has run for 1.2 seconds and is 0.2 into its second round, so x
    // is 2. The driven one ignores time: 0.5 gives -20, which reads back as 340.
    Wait(0.6);
    EXPECT_NEAR(bone.LocalPosition().x, 2, 1e-3);
    EXPECT_EQ(bone.LocalEuler().z, 340);
}

TEST_F(Animation, PathsAreMeasuredAlongTheirLength) {
    GameObject& course = GameObject::Create("course");
    course.SetPosition({100, 0, 0});
    auto& path = course.AddComponent<BezierPath>();
    int changes = 0;
    path.Subscribe(path, [&] { ++changes; });
    const Vec3 round[] = {{0, 0, 10}, {10, 0, 0}, {0, 0, -10}, {-10, 0, 0}};
    path.SetPoints(round, true);

    const float quarter = path.Length() / 4;
    EXPECT_EQ(changes, 1);
    // The closed path comes close to a circle of radius 10, whose quarter is 5 pi long.
    EXPECT_NEAR(quarter, 5 * pi, 0.6f);
    // Five quarters are one more than the path has. By default it goes round again to 110, Reverse
    // comes back from the end to 90, and Stop stays at the end, at 100.
    EXPECT_NEAR(path.PointAt(5 * quarter).x, 110, 0.01f);
    EXPECT_NEAR(path.PointAt(5 * quarter, EndOfPath::Reverse).x, 90, 0.01f);
    EXPECT_NEAR(path.PointAt(5 * quarter, EndOfPath::Stop).x, 100, 0.01f);
    EXPECT_NEAR(ToEuler(path.RotationAt(quarter)).y, 180, 0.1f);
    EXPECT_NEAR(path.ClosestDistance({100, 0, -30}), 2 * quarter, 0.4f);
}

}  // namespace
}  // namespace engine
