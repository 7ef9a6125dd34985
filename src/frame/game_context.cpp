#include "frame/game_context.h"

namespace tw::inline frame {

void GameContext::onPause() {
    signals.emit(gamePause);
    paused = true;
    timerMgr.pauseAll();
    transMgr.pauseAll();
}

void GameContext::onResume() {
    signals.emit(gameResume);
    paused = false;
    timerMgr.resumeAll();
    transMgr.resumeAll();
}

void GameContext::onExit() {
    signals.emit(gameExit);
    signals.clear_all();
    timerMgr.cancelAll();
    transMgr.cancelAll();
}

}  // namespace tw::inline frame
