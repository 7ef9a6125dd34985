/*
 * Checks that edits to a car become a compact list of steps, that a stored list is continued or
 * rebuilt to suit the parts on the board, and that playing a list builds the car. Parts are known
 * by ids that count up from 0 as they are added, and order steps list these ids.
 */
#include "car/parts/config.h"
#include "car/record/operation_player.h"
#include "car/record/operation_record.h"
#include "support/app_test.h"

namespace tw::car {
namespace {

using test::IsAt;
using testing::ElementsAre;

constexpr auto wheelName = "equips-tire-1-3";
const std::string addWheel = R"(["add","equips-tire-1-3","wheel",1,1,0,0])";

Result<BuildRecord> recordOf(const std::vector<std::string>& entries) {
    // The doubled braces are fmt's escape for single ones. Entries go in as raw text, so a test
    // can pass malformed steps too.
    return parseBuildRecord(fmt::format(R"({{"version": "1.5", "data": [{}]}})", fmt::join(entries, ",")));
}

std::vector<int> idsIn(const Group& group) {
    std::vector<int> ids;
    for (const PartView* part : partsOf(group)) ids.push_back(part->operationId.value());
    return ids;
}

class Recording : public test::AppTest {
protected:
    PartView& newPart() { return app.service<Config>().createBlock(board, wheelName); }

    Group& board = stage.add<Group>();
    OperationRecord recorder;
};

TEST_F(Recording, WritesOnlyWhatChanged) {
    PartView& first = newPart();
    PartView& second = newPart();
    recorder.record(first, Operation::Delete);
    for (const auto operation : {Operation::Add, Operation::Add, Operation::Move, Operation::Scale}) {
        recorder.record(first, operation);
    }
    recorder.record(second, Operation::Add);
    second.toBack();
    second.setPosition({5, 6.5});
    second.setScale(2);
    for (const auto operation :
         {Operation::Order, Operation::Move, Operation::Scale, Operation::Delete, Operation::Delete, Operation::Move}) {
        recorder.record(second, operation);
    }

    const std::string text = encodeBuildRecord(recorder.getData());
    // Twelve calls leave six entries: deleting before adding, adding twice, a move or scale that
    // changes nothing, and whatever follows the deletion write nothing.
    EXPECT_EQ(text, R"({"data":[)" + addWheel + "," + addWheel +
                        R"(,["order",1,1,0],["move",1,5,6.5],["scale",1,2,2],["delete",1]],"version":"1.0"})");
    EXPECT_EQ(*parseBuildRecord(text), recorder.getData());
}

TEST_F(Recording, ContinuesAHistoryThatEndsWithTheCar) {
    for (int count = 0; count < 3; ++count) newPart();
    recorder.setData(recordOf({addWheel, addWheel, addWheel, addWheel, R"(["order",3,3,1,2,0])", R"(["delete",2])"}),
                     board);
    recorder.record(newPart(), Operation::Add);

    // The history ends with 3, 1, 0, one id for each of the three parts, which take them in turn.
    // The new part gets 4, and the freed 2 is not used again.
    EXPECT_THAT(idsIn(board), ElementsAre(3, 1, 0, 4));
    EXPECT_EQ(recorder.getData().version, "1.5");
    // The deleted 2 also leaves the earlier order step: 3, 1, 2, 0 becomes 3, 1, 0.
    EXPECT_EQ(recorder.getData().data.at(4), BuildStep(OrderStep{3, {3, 1, 0}}));
    EXPECT_EQ(partsOf(board)[2]->operationMove.order, 3);
}

TEST_F(Recording, RebuildsAnyOtherHistory) {
    newPart();
    newPart();
    // In turn: text that does not parse, no order step, an add after the order, an id named twice,
    // an id never added, and a move to something that is no number.
    for (const auto& stored : {
             parseBuildRecord("{"),
             recordOf({addWheel, addWheel}),
             recordOf({addWheel, R"(["order",0,0])", addWheel}),
             recordOf({addWheel, addWheel, R"(["order",0,1,1])"}),
             recordOf({addWheel, addWheel, R"(["order",0,0,2])"}),
             recordOf({addWheel, addWheel, R"(["move",0,"x",0])", R"(["order",0,1,0])"}),
         }) {
        OperationRecord reopened;
        reopened.setData(stored, board);
        EXPECT_EQ(reopened.getData().data, recordOf({addWheel, addWheel, R"(["order",2,0,1])"})->data);
        EXPECT_THAT(idsIn(board), ElementsAre(0, 1));
    }
}

class Replay : public test::AppTest {
protected:
    void play(const std::vector<std::string>& entries) {
        player.setData(recordOf(entries)->data);
        player.play(20ms, [this] { ++completions; });
    }

    OperationPlayer& player = stage.add<OperationPlayer>(app);
    int completions = 0;
};

TEST_F(Replay, EndsWithTheCarAndPassesOverBadSteps) {
    // Bad adds still use up an id: the block after two of them is 3, and the last wheel 4. The
    // moves of 1 and to 1e300 are passed over, as is 99 in the order, which leaves 3 and 0 once 4
    // is deleted.
    play({R"(["add","equips-tire-1-3","wheel",0.85,0.85,10,20])", R"(["add","../no","block",1,1,0,0])", R"(["add",5])",
          R"(["add","blocks-block-red-9","block",1,1,30,40])", addWheel, "null", R"(["move",1,5,5])",
          R"(["move",3,1e300,0])", R"(["move",0,50,60])", R"(["scale",0,1.1,1.2])", R"(["order",4,3,99,0])",
          R"(["delete",4])"});
    wait(3s);

    EXPECT_EQ(completions, 1);
    ASSERT_THAT(idsIn(player), ElementsAre(3, 0));
    EXPECT_THAT(player.findObject(3)->position(), IsAt(30, 40));
    EXPECT_THAT(player.findObject(0)->position(), IsAt(50, 60));
    EXPECT_THAT(player.findObject(0)->scale(), IsAt(1.1, 1.2));
}

TEST_F(Replay, CompletesAsItsLastStepBeginsAndCanBeFrozen) {
    play({});
    wait(100ms);
    EXPECT_EQ(completions, 0);

    play({addWheel});
    wait(100ms);
    EXPECT_EQ(completions, 1);
    player.stop();
    const Vec2 frozen = player.findObject(0)->position();
    wait(300ms);
    // The wheel is bound for (0, 0), so a positive y shows that it was stopped on its way, after
    // completion had been reported.
    EXPECT_GT(frozen.y, 0);
    EXPECT_EQ(player.findObject(0)->position(), frozen);
}

}  // namespace
}  // namespace tw::car
