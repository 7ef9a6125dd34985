/*
 * Plays sounds by their ids through the app's SoundList and checks channels, volumes and
 * completion callbacks against the audio engine. Sounds of a dynamic group can be played only
 * between loading and removing the group. CutSoundManager and SoundManager are built on the same
 * app, so what they load, play or fade shows up in the shared list and on the shared channels.
 */
#include "frame/sound/sound_manager.h"
#include "support/app_test.h"

namespace tw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sounds : public AppTest {
protected:
    SoundList& sounds = app.sounds;
    Audio& audio = engine.audio;
};

TEST_F(Sounds, EverySoundOfTheTableIsBaked) {
    const SoundTable table = soundTable();
    // The count is fixed, so a sound added to or taken from the dynamic table needs a new number
    // here.
    EXPECT_EQ(table.dynamics.size(), 60);
    for (const auto& entries : {table.statics, table.dynamics}) {
        for (const auto& [id, entry] : entries) EXPECT_TRUE(engine.files.isFile(entry.file())) << entry.file();
    }
}

TEST_F(Sounds, AControllerActsOnItsOwnPlaybackOnly) {
    int ended = 0;
    const auto first = sounds.play("paging", {.callback = [&](const SoundCompletion&) { ++ended; }});
    sounds.play("paging");
    EXPECT_THAT(sounds.findTargetChannel("paging"), ElementsAre(3, 4));
    EXPECT_FALSE(sounds.playIfNotPlaying("paging"));

    // Taking over the channel ends the first playback and calls its callback. The stop() that
    // follows must neither call it again nor silence the new sound on that channel.
    const auto usurper = sounds.play("touch", {.channel = first.channel});
    first.stop();
    sounds.stop("paging");
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(usurper.isPlaying());
    EXPECT_EQ(audio.volume(usurper.channel), 0.5);
    EXPECT_THAT(sounds.findTargetChannel("paging"), IsEmpty());
}

TEST_F(Sounds, AGroupPlaysOnlyWhileLoadedAndSharedFilesComeBack) {
    CutSoundManager editor(app);
    EXPECT_THROW(editor.blockPick(), Error);
    editor.init();
    const auto pick = editor.blockPick();
    editor.destroy();
    EXPECT_FALSE(pick.isPlaying());
    EXPECT_THROW(editor.blockColor(), Error);
    // Destroying the manager must not take this sound away from the rest of the app.
    EXPECT_TRUE(sounds.play("touch").isPlaying());
    EXPECT_THROW(sounds.play("kazoo"), Error);
}

// A group's sounds are decoded aside from the moment it is loaded, and let go of just as at once.
TEST_F(Sounds, AGroupLetGoBeforeItPlaysIsGoneAndComesBackWhole) {
    sounds.dynamicLoadSounds("build");
    sounds.removeDynamicSounds("build");
    EXPECT_FALSE(sounds.findSound("build_run"));
    EXPECT_THROW(sounds.play("build_run"), Error);

    sounds.dynamicLoadSounds("build");
    sounds.dynamicLoadSounds("build");
    // This local hides the fixture's engine for the rest of the test.
    const SoundRegistry::Record* engine = sounds.findSound("build_run");
    ASSERT_TRUE(engine);
    EXPECT_GT(engine->handle->duration(), 1s);
    EXPECT_TRUE(sounds.play("build_jump").isPlaying());
    sounds.removeDynamicSounds("build");
}

TEST_F(Sounds, TheMusicStartsOnceAndStaysSilentWhenSwitchedOff) {
    SoundManager home(app);
    SoundManager editor(app);
    EXPECT_TRUE(home.startCommonBg());
    // The music is already running for the other manager, so nothing new starts; the second
    // manager can still fade it.
    EXPECT_FALSE(editor.startCommonBg());
    editor.fadeCommonBg();
    wait(600ms);
    EXPECT_DOUBLE_EQ(audio.volume(1), 0.3);

    app.config.music_state = false;
    // Set to 0 by hand, so that a restore which ignored the switched-off setting would show as a
    // higher volume.
    audio.setVolume(1, 0);
    editor.restoreCommonBg();
    wait(600ms);
    EXPECT_EQ(audio.volume(1), 0);
    // The channels passed are the ones to spare: the music keeps its channel, though it is silent.
    sounds.stopAll({1});
    EXPECT_THAT(sounds.findTargetChannel("bg"), ElementsAre(1));
}

TEST_F(Sounds, AMissingFileIsSilence) {
    SoundList broken(audio, app.log, {.dynamics = {{"lost_one", {"assets/lost"}}}});
    broken.dynamicLoadSounds("lost");
    // Neither loading nor playing throws; the caller gets a controller that is simply not playing.
    EXPECT_FALSE(broken.play("lost_one").isPlaying());
    broken.removeDynamicSounds("lost");
}

}  // namespace
}  // namespace tw::test
