#pragma once

#include "lab/scenes/base_scene.h"

namespace tw::lab {

/// The hub of the developer scenes.
class TestHomeScene : public TestBaseScene {
public:
    using TestBaseScene::TestBaseScene;

private:
    void onCreate() override;
};

/// An older hub, with partly different entries.
class RecordHomeScene : public TestBaseScene {
public:
    using TestBaseScene::TestBaseScene;

private:
    void onCreate() override;
};

/// Opens the next scene for one member of a course: the editor for a course's car, or else a tool for a figure.
class CourseMemberScene : public SceneWith<SelectNewParams> {
public:
    using SceneWith::SceneWith;

private:
    void onCreate() override;
};

/// Opens the editor for one of the first sixteen courses.
class TestCourseScene : public BaseScene {
public:
    using BaseScene::BaseScene;

private:
    void onCreate() override;
    void addMusicSwitch();
};

}  // namespace tw::lab
