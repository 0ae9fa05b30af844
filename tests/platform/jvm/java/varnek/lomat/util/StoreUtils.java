package varnek.lomat.util;

import pomerune.test.HostCalls;

/** Store pages and a review prompt that the player has already answered with a review. */
public final class StoreUtils {
    private StoreUtils() {}

    public static void Native_OpenStore() {
        HostCalls.record("StoreUtils.Native_OpenStore()");
    }

    public static void Native_OpenStore(String packageId) {
        HostCalls.record("StoreUtils.Native_OpenStore(" + packageId + ")");
    }

    public static boolean Native_CheckStorePageExists() {
        HostCalls.record("StoreUtils.Native_CheckStorePageExists()");
        return true;
    }

    public static boolean Native_CheckStorePageExists(String packageId) {
        HostCalls.record("StoreUtils.Native_CheckStorePageExists(" + packageId + ")");
        return packageId.equals("jp.example");
    }

    public static void Native_ReviewPromptShow(String title, String message, String reviewButton,
            String laterButton, String neverButton) {
        HostCalls.record("StoreUtils.Native_ReviewPromptShow(" + title + ", " + message + ", "
                + reviewButton + ", " + laterButton + ", " + neverButton + ")");
    }

    public static boolean Native_ReviewHasDone() {
        HostCalls.record("StoreUtils.Native_ReviewHasDone()");
        return true;
    }

    public static boolean Native_ReviewHasRejected() {
        HostCalls.record("StoreUtils.Native_ReviewHasRejected()");
        return false;
    }

    public static boolean Native_ReviewHasNotYet() {
        HostCalls.record("StoreUtils.Native_ReviewHasNotYet()");
        return false;
    }
}
