/*
 * Checks curves, a convex hull, two small containers and the settings box that is kept as a signed
 * file. The curve and container tests compare results with values worked out by hand. The settings
 * tests go round one cycle: write or alter the bytes in the documents folder, open the box, look
 * at its values, save, and open it again. They read the folder directly too, so that they see
 * which bytes were kept, set aside or replaced.
 */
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
    // The pairs give the control points (0, 0), (0, 100), (100, 100) and (100, 0). The ninth
    // number has no partner and is left out, so the degree is 3.
    return Bezier(std::vector<double>{0, 0, 0, 100, 100, 100, 100, 0, 7});
}

TEST(Bezier, KeepsItsCourseWhenItsDegreeIsRaised) {
    Bezier raised = cubic();
    raised.degreeUp();
    EXPECT_EQ(raised.degree(), 4);
    for (const double t : {0.0, 0.3, 1.0}) EXPECT_NEAR(distance(raised.eval(t), cubic().eval(t)), 0, 1e-9);
    EXPECT_THROW(raised.eval(1.5), Error);
    // The derivative's points are three times the differences of neighbours: (0, 300), (300, 0)
    // and (0, -300). Positions count from 1, so 2 means from the second point to the last.
    EXPECT_THAT(cubic().derivation().controlPolygon(2), ElementsAre(300, 0, 0, -300));
}

TEST(Bezier, IsSubdividedAsOneCurveEachRound) {
    Bezier halved = cubic();
    halved.subdivide();
    EXPECT_EQ(halved.degree(), 7);
    // The cubic splits into two halves of four points each. They meet at (50, 75), which therefore
    // appears twice, as the fourth and the fifth point.
    EXPECT_THAT(halved.controlPolygon(4, 5), ElementsAre(50, 75, 50, 75));

    EXPECT_EQ(cubic().polygon(0), cubic().controlPolygon());
    EXPECT_EQ(cubic().polygon(1), halved.controlPolygon());
    const Points twice = util::arrayToVector(cubic().polygon(2));
    ASSERT_EQ(twice.size(), 16);
    // The second round halves the eight points as a single curve of degree 7, so the eighth point
    // is that curve's middle, about (50, 71.09). Halving the two cubics separately would put (50,
    // 75) here.
    EXPECT_THAT(twice[7], IsAt(halved.eval(0.5).x, halved.eval(0.5).y));
    // Without an argument there are three rounds, which double the points from 4 to 8, 16 and 32.
    const Points thrice = util::arrayToVector(cubic().polygon());
    ASSERT_EQ(thrice.size(), 32);
    EXPECT_THAT(thrice.front(), IsAt(0, 0));
    EXPECT_THAT(thrice.back(), IsAt(100, 0));
}

using Sampling = AppTest;

TEST_F(Sampling, StopsShortOfTheEnd) {
    auto& sampler = app.service<BezierSampler>();
    EXPECT_THAT(sampler.new1({0, 0}, {150, 0}).back(), IsAt(149, 0));
    // The step is state of the sampler, so the check with the default step has to come before this
    // line.
    sampler.setStep(2);
    // Two steps sample t = 0 and t = 0.5, and t = 1 is left out. At 0.5, x is 0.5 * 50 + 0.25 *
    // 100 = 50 and y is 0.5 * 100 = 50.
    EXPECT_THAT(sampler.new2({0, 0}, {50, 100}, {100, 0}), ElementsAre(IsAt(0, 0), IsAt(50, 50)));
    EXPECT_TRUE(sampler.new2({}, {}, {}, 0).empty());
}

TEST(Jarvis, WrapsAnyPoints) {
    // Each hull runs counter-clockwise, with y taken as pointing up, and ends at the leftmost
    // point, the lowest one on a tie. Inner points, repeated points and points in the middle of an
    // edge are dropped; points on one line leave just its two ends, and equal points leave one.
    const std::pair<Points, Points> cases[]{
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5, 0.5}}, {{1, 0}, {1, 1}, {0, 1}, {0, 0}}},
        {{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 1}, {3, 1}}, {{2, 0}, {3, 1}, {2, 2}, {0, 2}, {0, 0}}},
        {{{0, 1}, {0, 0}, {0, 2}, {2, 1}, {2, 1}, {0, 0}}, {{2, 1}, {0, 2}, {0, 0}}},
        {{{1, 1}, {0, 0}, {2, 2}}, {{2, 2}, {0, 0}}},
        {{{1, 1}, {1, 1}, {1, 1}}, {{1, 1}}}};
    for (const auto& [points, hull] : cases) EXPECT_EQ(jarvis(points), hull);
    // Fewer than three points give no hull at all, unlike three equal points, which give one.
    EXPECT_FALSE(jarvis(Points(2)));
}

TEST(ObjectPool, HoldsEachMemberOnce) {
    ObjectPool<int> pool;
    // Elements in braces are evaluated from left to right, so the calls happen in the order
    // written. The second `add(2)` and the removal of an absent member report that nothing
    // changed.
    EXPECT_THAT((std::array{pool.add(2), pool.add(1), pool.add(2), pool.remove(3)}), ElementsAre(1, 1, 0, 0));
    EXPECT_THAT(pool.objects(), ElementsAre(2, 1));
}

TEST(TrackedTable, AnnouncesAWriteBeforeItHappens) {
    std::map<char, int> table{{'a', 1}};
    std::vector<std::optional<int>> read;
    TrackedTable<char, int> proxy(
        table, [&](auto&, char, auto value) { read.push_back(value); },
        [](auto& self, char key, auto) { self.get(key); });
    // The write callback reads the key before the table changes, so the two writes record the old
    // values 1 and 2. Only the explicit `get` below records the empty value, since writing nothing
    // erased the key.
    proxy.set('a', 2);
    proxy.set('a', std::nullopt);
    EXPECT_FALSE(proxy.get('a'));
    EXPECT_THAT(read, ElementsAre(1, 2, std::nullopt));
}

class Settings : public AppTest {
protected:
    using Value = SettingsBox::Value;
    using Values = SettingsBox::Values;

    // Looks up just the two default keys and leaves out absent ones, so comparing with the result
    // catches a missing default as well as a wrong value. Other keys need a check of their own.
    Values stored(const SettingsBox& box) const {
        Values values;
        for (const char* key : {"open_app_times", "enter_home_scene_times"}) {
            if (const auto value = box.get(key)) values.emplace(key, *value);
        }
        return values;
    }
    std::string file(const std::string& name = "usr.settings") const {
        // A file that cannot be read comes back as an empty string.
        return engine.files.read({name, Directory::Documents}).valueOr("");
    }
    using Copies = std::map<std::string, std::string>;

    /// The rejected copies of the user box, by name.
    Copies rejected() const {
        Copies copies;
        for (const std::string& name : engine.files.list({"", Directory::Documents}).value()) {
            if (name.starts_with("usr.settings.rejected-")) copies.emplace(name, file(name));
        }
        return copies;
    }

    DocumentSettings library{app};
};

TEST_F(Settings, TheUserBoxGainsTheMissingDefaultsAndKeepsTheRest) {
    std::unique_ptr<SettingsBox> box = openUserSettings(library).value();
    EXPECT_EQ(stored(*box), (Values{{"open_app_times", 0.0}, {"enter_home_scene_times", 0.0}}));
    ASSERT_TRUE(box->set("open_app_times", 5.0, true));
    ASSERT_TRUE(box->set("enter_home_scene_times", "many", true));
    ASSERT_TRUE(box->save());

    // The new box is opened before the assignment destroys the old one. The text "many" has to
    // survive although the default for that key is a number.
    box = openUserSettings(library).value();
    EXPECT_EQ(stored(*box), (Values{{"open_app_times", 5.0}, {"enter_home_scene_times", "many"}}));
    EXPECT_THAT(file(), testing::ContainsRegex("\"digest\":\"[0-9a-f]{128}\"")) << "SHA-512";
}

TEST_F(Settings, AFileThatDoesNotMatchIsSetAsideAndTheDefaultsReturn) {
    std::unique_ptr<SettingsBox> box = openUserSettings(library, {.name = "box", .securityKey = "key"}).value();
    ASSERT_TRUE(box->set("open_app_times", 5.0, true));
    ASSERT_TRUE(box->save());
    const std::string signedFile = file("box.settings");
    std::string tampered = signedFile;
    const std::string counter = "\"open_app_times\":5";
    // Were the text not found, `replace` would throw on the position `npos`.
    ASSERT_NE(tampered.find(counter), std::string::npos);
    tampered.replace(tampered.find(counter), counter.size(), "\"open_app_times\":9");

    // In order: a changed value, a different key, no digest, an added value, a removed version and
    // no JSON at all. The 10 is the length of the text searched for, so the insertion lands just
    // inside the brace; the 12 is the length of the version entry with its comma.
    const std::pair<std::string, UserSettingsOptions> cases[]{
        {tampered, {.name = "box", .securityKey = "key"}},
        {signedFile, {.name = "box", .securityKey = "other"}},
        {"{\"values\": {\"open_app_times\": 9}}", {.name = "box"}},
        {std::string(signedFile).insert(signedFile.find("\"values\":{") + 10, "\"new\":1,"),
         {.name = "box", .securityKey = "key"}},
        {std::string(signedFile).erase(signedFile.find(",\"version\":2"), 12), {.name = "box", .securityKey = "key"}},
        {"not json", {.name = "box"}}};
    for (int number = 1; const auto& [bytes, options] : cases) {
        writeDocument("box.settings", bytes);
        box = openUserSettings(library, options).value();
        EXPECT_EQ(box->get("open_app_times"), Value(0.0)) << bytes;
        // Checked within the loop, because only the three newest copies are kept and the earlier
        // ones are gone by the end.
        EXPECT_EQ(file(fmt::format("box.settings.rejected-{}", number++)), bytes);
    }
}

TEST_F(Settings, ABoxMustHaveAPlainNameAndRoomOnTheDisk) {
    EXPECT_FALSE(openUserSettings(library, {.name = "../usr"}));
    // A new box has to be written to the disk as it is opened, so refusing every change makes
    // opening fail.
    engine.files.setChangeGuard([](Files::Change, const FilePath&) -> Status { return failure("full"); });
    EXPECT_FALSE(openUserSettings(library));
}

// As the game wrote them before it signed every value: "sound" was set unguarded, and so went unsigned.
constexpr std::string_view olderFile =
    R"({"digest":"56b548a99f65b2c123672ce3a3c9043502b04dbd2ab9d97e40255aade8a5e30166558bcf7840adfb8cf75c646663be709a4)"
    R"(af0a4a394ae0dbea6c6f26fff2bb0","guarded":["enter_home_scene_times","open_app_times"],"values":)"
    R"({"enter_home_scene_times":0,"open_app_times":5,"sound":true}})";

TEST_F(Settings, AFileOfTheOlderFormKeepsItsSignedValuesAndNoOther) {
    std::string allGuarded(olderFile);
    // The 13 characters are the whole entry with its comma. The digest still matches, since
    // "sound" is not among the guarded names.
    allGuarded.erase(allGuarded.find(",\"sound\":true"), 13);
    const std::pair<std::string, bool> cases[]{{std::string(olderFile), true}, {allGuarded, false}};
    for (const auto& [bytes, keptAside] : cases) {
        engine.files.emptyFolder({"", Directory::Documents}).value();
        writeDocument("usr.settings", bytes);
        // The second start reads what the first one left. It must find the same values and must
        // not set a further copy aside.
        for (int start = 1; start <= 2; ++start) {
            std::unique_ptr<SettingsBox> box = openUserSettings(library).value();
            EXPECT_EQ(stored(*box), (Values{{"open_app_times", 5.0}, {"enter_home_scene_times", 0.0}})) << bytes;
            EXPECT_FALSE(box->get("sound")) << bytes;
        }
        // The old bytes are kept only where something was dropped from them, here the unsigned
        // "sound".
        EXPECT_EQ(rejected(), (keptAside ? Copies{{"usr.settings.rejected-1", bytes}} : Copies{}));
    }
}

TEST_F(Settings, AValueThatCannotBeStoredIsRefused) {
    std::unique_ptr<SettingsBox> box = openUserSettings(library).value();
    // JSON has no form for NaN or the infinities, and the last two cases are not valid UTF-8, one
    // in the value and one in the key.
    const std::pair<std::string, Value> cases[]{{"open_app_times", std::numeric_limits<double>::quiet_NaN()},
                                                {"open_app_times", std::numeric_limits<double>::infinity()},
                                                {"open_app_times", -std::numeric_limits<double>::infinity()},
                                                {"open_app_times", "\xff half a letter"},
                                                {"enter\xc3", 1.0}};
    for (const auto& [key, value] : cases) EXPECT_FALSE(box->set(key, value, true)) << key;
    EXPECT_EQ(stored(*box), (Values{{"open_app_times", 0.0}, {"enter_home_scene_times", 0.0}}));
    ASSERT_TRUE(box->save());

    box = openUserSettings(library).value();
    EXPECT_EQ(stored(*box), (Values{{"open_app_times", 0.0}, {"enter_home_scene_times", 0.0}}));
    EXPECT_THAT(rejected(), testing::IsEmpty());
}

TEST_F(Settings, TheThreeNewestRejectedFilesAreKeptAndEachOnce) {
    // The numbering goes on from the highest copy present, so the next one is 5. The third damaged
    // file comes twice with the same bytes and is kept once, as 7; the planted copies are the
    // oldest and make room.
    for (int number = 1; number <= 4; ++number) writeDocument(fmt::format("usr.settings.rejected-{}", number), "old");
    for (const char* bytes : {"damage 1", "damage 2", "damage 3", "damage 3"}) {
        writeDocument("usr.settings", bytes);
        std::ignore = openUserSettings(library).value();
    }
    EXPECT_EQ(rejected(), (Copies{{"usr.settings.rejected-5", "damage 1"},
                                  {"usr.settings.rejected-6", "damage 2"},
                                  {"usr.settings.rejected-7", "damage 3"}}));
}

TEST_F(Settings, AFileThatCannotBeSetAsideIsNeverSavedOver) {
    for (const std::string bytes : {"not json", R"({"values": {"open_app_times": 9}})"}) {
        engine.files.emptyFolder({"", Directory::Documents}).value();
        writeDocument("usr.settings", bytes);
        // Refuses only the writing of rejected copies. Saving over the file itself would still be
        // allowed, so it is the box that has to refuse it.
        engine.files.setChangeGuard([](Files::Change change, const FilePath& path) -> Status {
            const bool aside = change == Files::Change::Write && path.name.starts_with("usr.settings.rejected-");
            return aside ? failure("no room") : Status();
        });
        std::unique_ptr<SettingsBox> box = openUserSettings(library).value();
        EXPECT_EQ(stored(*box), (Values{{"open_app_times", 0.0}, {"enter_home_scene_times", 0.0}})) << bytes;
        EXPECT_EQ(file(), bytes);
        EXPECT_FALSE(box->save());
        EXPECT_EQ(file(), bytes);

        engine.files.setChangeGuard({});
        // Saving works again once the copy can be made: the damaged bytes are set aside and the
        // signed file takes their place.
        ASSERT_TRUE(box->save());
        EXPECT_EQ(rejected(), (Copies{{"usr.settings.rejected-1", bytes}}));
        EXPECT_THAT(file(), testing::HasSubstr("\"digest\""));
    }
}

}  // namespace
}  // namespace tw::test
