/*
 * Lays out a popup with a frame, two choices side by side and a closing cross. A choice removes
 * the popup at once and then calls back, whereas the cross first goes through `onClose` and
 * answers when that has finished.
 */
#include "front/galleries/entry_select.h"

#include "frame/app.h"
#include "front/common/controls.h"

namespace tw::front {

EntrySelect::EntrySelect(Parent parent, MyScene& ctx, Options options) : Trans(parent, ctx.app, ctx.transMgr) {
    // The frame goes in first, and its size places the cross at the top-right corner further down.
    const Size frame = app().images.newImageRect(selectGroup(), image("/scene/common/ui2-kuang2.png")).size();
    addChoice(ctx.sndMgr, "ui2-editor.png", -1, options.editCall);
    addChoice(ctx.sndMgr, "ui2-star.png", 1, options.raceCall);

    const auto cancel = [this, call = std::move(options.cancelCall)] { onClose([this, call] { answer(call); }); };
    ui::UiButton& close = addCloseButton(app(), selectGroup(), tapThen(ctx.sndMgr, cancel));
    const Size inset = close.size() * 0.05;
    close.setPosition({frame.width / 2 - inset.width, -frame.height / 2 + inset.height});
}

void EntrySelect::addChoice(const SoundManager& sndMgr, std::string_view picture, int side, const Callback& call) {
    const std::string path = image(fmt::format("/scene/common/{}{}", app().config.desktopPrefix, picture));
    ui::UiButton& button = ui::newButton(app(), selectGroup(),
                                         {.toolkit = ui::Toolkit::Older,
                                          .defaultImage = path,
                                          .overScale = 0.98,
                                          .onEvent = tapThen(sndMgr, [this, call] { answer(call); })});
    // Buttons 200 wide get their centres at -150 and 150, which leaves a gap of 100 between them.
    button.setX(side * 0.75 * button.width());
}

void EntrySelect::answer(const Callback& call) {
    removeSelf();
    if (call) call();
}

}  // namespace tw::front
