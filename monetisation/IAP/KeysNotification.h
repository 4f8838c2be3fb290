#pragma once
// The notices of purchases, restores and ads: each a localisation term and its English text, shown until
// the term's translation replaces it.
class KeysNotification {
public:
    struct Notice {
        const char* term;
        const char* english;
    };

    KeysNotification() = delete;

    static constexpr Notice noti_fail_IAP{"noti_fail_IAP", "Purchase failed. Please try again"};
    static constexpr Notice noti_success_IAP{"noti_success_IAP", "You have purchased successfully"};
    static constexpr Notice noti_fail_Ads{"noti_fail_Ads", "Ads not ready"};
    static constexpr Notice noti_restore_success{"noti_restore_success", "Restore Successful"};
    static constexpr Notice noti_restore_fail{"noti_restore_fail", "Restore Failed"};
};
