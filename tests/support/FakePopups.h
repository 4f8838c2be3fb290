#pragma once
// A popup service that records what it is asked for: each request's kind, in order (and with a journal,
// "ShowPopup <kind>" and "RegisterCamera" there). A typed request yields no popup, at once; with makePopup
// it waits a frame and yields the popup makePopup made (once, kept while it lives), and with fail it waits
// a frame and fails as a broken template load does. HasPopupShow answers popupOpen.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Task.h"
#include "framework/Popup/IPopupSerive.h"
#include "framework/Popup/TypePopup.h"
#include "framework/Scene/ITransitionService.h"

namespace testing_support {

class FakePopups : public IPopupSerive {
public:
    FakePopups() = default;
    explicit FakePopups(std::vector<std::string>& _journal) : journal(&_journal) {}

    std::vector<std::string>* journal = nullptr;
    std::vector<TypePopup> shown;  // every request's kind, typed or not
    std::vector<engine::Camera*> cameras;
    bool popupOpen = false;
    // When set, each request also notes whether this transition had uncovered the screen by then.
    ITransitionService* watched = nullptr;
    std::vector<bool> uncoveredAtShow;
    std::function<UiCanvas*()> makePopup;
    bool fail = false;

    using IPopupSerive::ShowAsync;
    engine::Task<> ShowAsync(TypePopup typePopup, engine::Action) override {
        Record(typePopup);
        co_return;
    }
    void CloseTop() override {}
    void CloseAll() override {}
    void RegisterCamera(engine::Camera* camera) override {
        if (journal) journal->push_back("RegisterCamera");
        cameras.push_back(camera);
    }
    void ReleaseAll() override {}
    bool HasPopupShow() override { return popupOpen; }

protected:
    engine::Task<engine::Ref<UiCanvas>> ShowPopupAsync(TypePopup typePopup, engine::Action,
                                                       PopupClass) override {
        Record(typePopup);
        if (!makePopup && !fail) co_return engine::Ref<UiCanvas>();
        co_await engine::NextFrame();
        if (fail) throw std::runtime_error("the popup template failed to load");
        if (!made_) made_ = makePopup();
        co_return made_;
    }

private:
    void Record(TypePopup typePopup) {
        if (journal) journal->push_back("ShowPopup " + TypePopupName(typePopup));
        shown.push_back(typePopup);
        if (watched) uncoveredAtShow.push_back(watched->IsLoadingDone());
    }

    engine::Ref<UiCanvas> made_;
};

}  // namespace testing_support
