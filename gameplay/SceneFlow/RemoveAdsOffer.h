#pragma once
// The rule, shared by the lobby and the main game, for opening the remove-ads offer when a scene starts.
// The offer opens only when all of these hold, tested in this order: at least two catches in this run; no
// offer shown today; the screen uncovered, no fishing under way and no popup open; the ads not removed.
// A missing service fails the rule.
class IDataGame;
class IMonetService;
class IPopupSerive;
class ITransitionService;

class RemoveAdsOffer {
public:
    static constexpr int kMinCatches = 2;

    RemoveAdsOffer() = delete;

    // `dataGame` is fetched from the registry when still null, and kept for the caller.
    static bool CanShow(IMonetService* monetService, IDataGame*& dataGame,
                        ITransitionService* transitionService, IPopupSerive* popupSerive);
    // Opens the offer without waiting for it; a failed opening is logged.
    static void Show(IPopupSerive* popupSerive);
};
