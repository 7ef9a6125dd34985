#include "attic/collections/object_pool.h"
#include "attic/collections/tracked_table.h"
#include "attic/curves/bezier.h"
#include "attic/curves/bezier_sampler.h"
#include "attic/curves/jarvis.h"
#include "attic/settings/farm_settings.h"
#include "attic/settings/settings_box.h"
#include "frame/math/util.h"
#include "support/app_test.h"

namespace tw::test {
namespace {

using namespace attic;
using testing::ElementsAre;
using Points = std::vector<Vec2>;

Bezier cubic() {
    return Bezier(std::vector<double>{0, 0, 0, 100, 100, 100, 100, 0, 7});
}

TEST(Bezier, KeepsItsCourseWhenItsDegreeIsRaised) {
    Bezier raised = cubic();
    raised.degreeUp();
    EXPECT_EQ(raised.degree(), 4);
    for (const double t : {0.0, 0.3, 1.0}) EXPECT_NEAR(distance(raised.eval(t), cubic().eval(t)), 0, 1e-9);
    EXPECT_THROW(raised.eval(1.5), Error);
    EXPECT_THAT(cubic().derivation().controlPolygon(2), ElementsAre(300, 0, 0, -300));
}

TEST(Bezier, IsSubdividedAsOneCurveEachRound) {
    Bezier halved = cubic();
    halved.subdivide();
    EXPECT_EQ(halved.degree(), 7);
    EXPECT_THAT(halved.controlPolygon(4, 5), ElementsAre(50, 75, 50, 75));

    EXPECT_EQ(cubic().polygon(0), cubic().controlPolygon());
    EXPECT_EQ(cubic().polygon(1), halved.controlPolygon());
    const Points twice = util::arrayToVector(cubic().polygon(2));
    ASSERT_EQ(twice.size(), 16);
    EXPECT_THAT(twice[7], IsAt(halved.eval(0.5).x, halved.eval(0.5).y));
    const Points thrice = util::arrayToVector(cubic().polygon());
    ASSERT_EQ(thrice.size(), 32);
    EXPECT_THAT(thrice.front(), IsAt(0, 0));
    EXPECT_THAT(thrice.back(), IsAt(100, 0));
}

using Sampling = AppTest;

TEST_F(Sampling, StopsShortOfTheEnd) {
    auto& sampler = app.service<BezierSampler>();
    EXPECT_THAT(sampler.new1({0, 0}, {150, 0}).back(), IsAt(149, 0));
    sampler.setStep(2);
    EXPECT_THAT(sampler.new2({0, 0}, {50, 100}, {100, 0}), ElementsAre(IsAt(0, 0), IsAt(50, 50)));
    EXPECT_TRUE(sampler.new2({}, {}, {}, 0).empty());
}

TEST(Jarvis, WrapsAnyPoints) {
    const std::pair<Points, Points> cases[]{
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5, 0.5}}, {{1, 0}, {1, 1}, {0, 1}, {0, 0}}},
        {{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 1}, {3, 1}}, {{2, 0}, {3, 1}, {2, 2}, {0, 2}, {0, 0}}},
        {{{0, 1}, {0, 0}, {0, 2}, {2, 1}, {2, 1}, {0, 0}}, {{2, 1}, {0, 2}, {0, 0}}},
        {{{1, 1}, {0, 0}, {2, 2}}, {{2, 2}, {0, 0}}},
        {{{1, 1}, {1, 1}, {1, 1}}, {{1, 1}}}};
    for (const auto& [points, hull] : cases) EXPECT_EQ(jarvis(points), hull);
    EXPECT_FALSE(jarvis(Points(2)));
}

TEST(ObjectPool, HoldsEachMemberOnce) {
    ObjectPool<int> pool;
    EXPECT_THAT((std::array{pool.add(2), pool.add(1), pool.add(2), pool.remove(3)}), ElementsAre(1, 1, 0, 0));
    EXPECT_THAT(pool.objects(), ElementsAre(2, 1));
}

TEST(TrackedTable, AnnouncesAWriteBeforeItHappens) {
    std::map<char, int> table{{'a', 1}};
    std::vector<std::optional<int>> read;
    TrackedTable<char, int> proxy(
        table, [&](auto&, char, auto value) { read.push_back(value); },
        [](auto& self, char key, auto) { self.get(key); });
    proxy.set('a', 2);
    proxy.set('a', std::nullopt);
    EXPECT_FALSE(proxy.get('a'));
    EXPECT_THAT(read, ElementsAre(1, 2, std::nullopt));
}

class Settings : public AppTest {
protected:
    using Value = SettingsBox::Value;
    using Values = SettingsBox::Values;

    Values stored(const SettingsBox& box) const {
        Values values;
        for (const char* key : {"open_app_times", "enter_home_scene_times"}) {
            if (const auto value = box.get(key)) values.emplace(key, *value);
        }
        return values;
    }
    std::string file(const std::string& name = "usr.settings") const {
        return engine.files.read({name, Directory::Documents}).valueOr("");
    }

    DocumentSettings library{app};
};

TEST_F(Settings, TheUserBoxGainsTheMissingDefaultsAndKeepsTheRest) {
    std::unique_ptr<SettingsBox> box = openUserSettings(library).value();
    EXPECT_EQ(stored(*box), (Values{{"open_app_times", 0.0}, {"enter_home_scene_times", 0.0}}));
    box->set("open_app_times", 5.0, true);
    box->set("enter_home_scene_times", "many", true);
    ASSERT_TRUE(box->save());

    box = openUserSettings(library).value();
    EXPECT_EQ(stored(*box), (Values{{"open_app_times", 5.0}, {"enter_home_scene_times", "many"}}));
    EXPECT_THAT(file(), testing::ContainsRegex("\"digest\":\"[0-9a-f]{128}\"")) << "SHA-512";
}

TEST_F(Settings, AFileThatDoesNotMatchIsSetAsideAndTheDefaultsReturn) {
    std::unique_ptr<SettingsBox> box = openUserSettings(library, {.name = "box", .securityKey = "key"}).value();
    box->set("open_app_times", 5.0, true);
    ASSERT_TRUE(box->save());
    const std::string signedFile = file("box.settings");
    std::string tampered = signedFile;
    const std::string counter = "\"open_app_times\":5";
    ASSERT_NE(tampered.find(counter), std::string::npos);
    tampered.replace(tampered.find(counter), counter.size(), "\"open_app_times\":9");

    const std::pair<std::string, UserSettingsOptions> cases[]{
        {tampered, {.name = "box", .securityKey = "key"}},
        {signedFile, {.name = "box", .securityKey = "other"}},
        {"{\"values\": {\"open_app_times\": 9}}", {.name = "box"}},
        {"not json", {.name = "box"}}};
    for (int number = 1; const auto& [bytes, options] : cases) {
        writeDocument("box.settings", bytes);
        box = openUserSettings(library, options).value();
        EXPECT_EQ(box->get("open_app_times"), Value(0.0)) << bytes;
        EXPECT_EQ(file(fmt::format("box.settings.rejected-{}", number++)), bytes);
    }
}

TEST_F(Settings, ABoxMustHaveAPlainNameAndRoomOnTheDisk) {
    EXPECT_FALSE(openUserSettings(library, {.name = "../usr"}));
    engine.files.setChangeGuard([](Files::Change, const FilePath&) -> Status { return failure("full"); });
    EXPECT_FALSE(openUserSettings(library));
}

}  // namespace
}  // namespace tw::test
