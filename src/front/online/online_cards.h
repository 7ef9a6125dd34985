#pragma once

#include <string>

#include "front/online/action_popup.h"

namespace tw::front {

inline constexpr std::string_view onlineCardImage = "/scene/webview/ui7-kuang-2-1.png";

/// A card of the online gallery. It does nothing until it shows its car.
class OnlineCard : public Group {
public:
    /// What the cards use of their scene.
    struct Gallery {
        MyScene& scene;
        sharing::NetworkModule& client;
        Vec2 downloadedTab;  ///< on the screen
    };

protected:
    OnlineCard(Parent parent, const Gallery& gallery);

    /// Null when the picture cannot be had.
    ImageRect* showThumb(const FilePath& file);
    /// The tick that says "downloaded" or "uploaded".
    void addMark();
    /// Opens the action popup.
    void confirm(std::string_view actionImage, std::function<void(ActionPopup&)> action);
    /// Opens the entry popup.
    void offer(const std::string& carName);

    const Gallery gallery;
    ui::UiButton& button;

private:
    virtual void onChosen() = 0;

    Handle<ImageRect> tiedThumb_;
    FilePath thumbFile_;
};

/// A car of the server's. It fetches its own picture and build steps.
class ServerCard : public OnlineCard {
public:
    ServerCard(Parent parent, const Gallery& gallery, std::string baseUrl, sharing::SharedItem item);

private:
    void onChosen() override;

    void fetchThumb();
    /// Calls `otherwise` when the server lacks that file.
    void fetchSteps(std::string_view fileName, Callback otherwise = {});
    void addDownloadCounter();
    void download(ActionPopup& popup);

    std::string baseUrl_;
    sharing::SharedItem item_;
};

/// A car that was downloaded earlier.
class DownloadedCard : public OnlineCard {
public:
    DownloadedCard(Parent parent, const Gallery& gallery, std::string carName);

private:
    void onChosen() override { offer(carName_); }

    std::string carName_;
};

/// A car of the child's own, until and just after it is uploaded.
class UploadCard : public OnlineCard {
public:
    UploadCard(Parent parent, const Gallery& gallery, std::string carName);

private:
    void onChosen() override;

    void upload(ActionPopup& popup);
    void showUploaded();

    std::string carName_;
};

}  // namespace tw::front
