/*
 * Builds the table that gives each sound id its file, type and default volume. The everyday sounds
 * become the static entries, while scene and road sounds together form the dynamic ones. Dynamic
 * ids begin with "cut", "gallery", "build" or "car", and the sound list uses such a word to load
 * or unload a group.
 */
#include "frame/sound/sound_table.h"

#include "frame/settings/assets.h"

namespace tw::inline frame {
namespace {

using enum SoundType;

// Three ids share the tap file, but "touch" plays it at half volume. Where type and volume are
// left out, they are Mp3 and 1.
SoundTable::Entries everydaySounds() {
    return {
        {"back", {sound("/tap")}},           {"button", {sound("/tap")}},
        {"bg", {sound("/bg"), StreamedMp3}}, {"touch", {sound("/tap"), Mp3, 0.5}},
        {"paging", {sound("/paging")}},
    };
}

SoundTable::Entries sceneSounds() {
    return {
        {"cut_hit_color", {sound("/tap")}},
        {"cut_hit_block", {sound("/select_block")}},
        {"cut_hit_block_catagory", {sound("/tap")}},
        {"cut_place_block", {sound("/place_block")}},
        {"cut_place_block_ok", {sound("/fit_one")}},
        {"cut_place_block_all_ok", {sound("/fit_all")}},
        {"cut_block_vanish1", {sound("/drop_block")}},
        {"cut_block_vanish2", {sound("/drop_block")}},
        {"cut_block_group_up", {sound("/tap")}},
        {"cut_block_group_down", {sound("/tap")}},

        {"gallery_camera", {sound("/camera")}},
        {"gallery_delete", {sound("/delete")}},

        {"build_light1", {sound("/light1")}},
        {"build_light2", {sound("/light2")}},
        {"build_speak", {sound("/speak")}},
        {"build_star", {sound("/cut_ok")}},
        {"build_bomb", {sound("/build_bomb")}},
        {"build_fail", {sound("/lose")}},
        {"build_finish", {sound("/finish")}},
        {"build_run", {sound("/drive"), Wav}},
        {"build_jump", {sound("/jump")}},
        {"build_hit_block", {sound("/select_block")}},
        {"build_place_block", {sound("/place_block")}},
        {"build_block_vanish", {sound("/drop_block")}},
    };
}

SoundTable::Entries roadSounds() {
    SoundTable::Entries entries;
    const auto add = [&](std::initializer_list<std::string> files, SoundType type, double volume = 1) {
        // From "water1" this makes the id "car_water1" with the file "/levels/water1.mp3" under
        // the audio folder, at volume 0.2.
        for (const std::string& file : files) entries["car_" + file] = {sound("/levels/" + file), type, volume};
    };
    add({"bg_normal", "bg_snow", "bg_cave", "bg_end"}, StreamedMp3);
    add({"gemel"}, Mp3, 0.5);
    add({"water1", "water2", "water3"}, Mp3, 0.2);
    add({"lift2"}, Wav);
    add({"lift_ok", "rub2", "bearing1", "bearing2", "stone1", "stone2", "stone3"}, Mp3);
    add({"spin", "spin1", "spin2", "spin3", "spin4", "spin5", "spin6"}, Mp3);
    add({"collide4", "collide5", "collide6", "collide7", "collide10"}, Mp3);
    // These ids carry a number that their files lack.
    for (const std::string file : {"lift", "rub", "collide", "collide_wood", "into_water"}) {
        // So "car_lift1" plays "/levels/lift.mp3", whereas "car_lift2", added above, plays
        // "/levels/lift2.wav".
        entries["car_" + file + "1"] = {sound("/levels/" + file)};
    }
    // The horn and the sirens are those of the build levels.
    for (const std::string file : {"speak", "light1", "light2"}) entries["car_" + file] = {sound("/" + file)};
    return entries;
}

}  // namespace

SoundTable soundTable() {
    SoundTable table{everydaySounds(), sceneSounds()};
    // A merge leaves out ids that are already present, so a road sound with a scene sound's id
    // would be lost; the "car_" prefix keeps them apart.
    table.dynamics.merge(roadSounds());
    return table;
}

}  // namespace tw::inline frame
