package varnek.lomat.pomerune;

import pomerune.test.HostCalls;

/** The activity's side of the bridge: ads, device, analytics and log. */
public final class MainActivity {
    public static final int REWARD_AMOUNT = 10;

    private static boolean nextVideoFails = false;

    private MainActivity() {}

    private static native void incentiveCallbackJni(int amount);

    private static native void incentiveClosedCallbackJni();

    private static native void incentiveFailureCallbackJni();

    /** Makes the next rewarded video fail instead of paying its reward. */
    public static synchronized void failNextVideo() {
        nextVideoFails = true;
    }

    public static void Native_AdRegister() {
        HostCalls.record("MainActivity.Native_AdRegister()");
    }

    public static void Native_AdBannerShow() {
        HostCalls.record("MainActivity.Native_AdBannerShow()");
    }

    public static void Native_AdBannerHide() {
        HostCalls.record("MainActivity.Native_AdBannerHide()");
    }

    public static void Native_AdBannerChangeToSelfAd() {
        HostCalls.record("MainActivity.Native_AdBannerChangeToSelfAd()");
    }

    public static void Native_AdBannerSetEnable() {
        HostCalls.record("MainActivity.Native_AdBannerSetEnable()");
    }

    public static void Native_AdBannerSetDisable() {
        HostCalls.record("MainActivity.Native_AdBannerSetDisable()");
    }

    public static void Native_AdInterstitialShow() {
        HostCalls.record("MainActivity.Native_AdInterstitialShow()");
    }

    public static void Native_AdWallShow() {
        HostCalls.record("MainActivity.Native_AdWallShow()");
    }

    public static boolean Native_AdCanGetInsentive() {
        HostCalls.record("MainActivity.Native_AdCanGetInsentive()");
        return true;
    }

    public static boolean Native_AdMovieIsPlaying() {
        HostCalls.record("MainActivity.Native_AdMovieIsPlaying()");
        throw new IllegalStateException("the video player is gone");
    }

    public static void Native_AdInsentiveShow() {
        HostCalls.record("MainActivity.Native_AdInsentiveShow()");
        final boolean fails;
        synchronized (MainActivity.class) {
            fails = nextVideoFails;
            nextVideoFails = false;
        }
        HostCalls.answerLater(() -> {
            if (fails) {
                incentiveFailureCallbackJni();
            } else {
                incentiveCallbackJni(REWARD_AMOUNT);
                incentiveClosedCallbackJni();
            }
        });
    }

    public static boolean Native_CheckApplicationInstalled(String packageId) {
        HostCalls.record("MainActivity.Native_CheckApplicationInstalled(" + packageId + ")");
        return packageId.equals("jp.example.installed");
    }

    public static void Native_OpenInstalledApplication(String packageId) {
        HostCalls.record("MainActivity.Native_OpenInstalledApplication(" + packageId + ")");
    }

    public static void Native_ShowIndicator(String message) {
        HostCalls.record("MainActivity.Native_ShowIndicator(" + message + ")");
    }

    public static void Native_HideIndicator() {
        HostCalls.record("MainActivity.Native_HideIndicator()");
    }

    public static void Native_SleepableMode() {
        HostCalls.record("MainActivity.Native_SleepableMode()");
    }

    public static void Native_KeepScreenMode() {
        HostCalls.record("MainActivity.Native_KeepScreenMode()");
    }

    public static void Native_Analytics(String category, String action, String label, int value) {
        HostCalls.record("MainActivity.Native_Analytics(" + category + ", " + action + ", " + label
                + ", " + value + ")");
    }

    public static boolean Native_IsDebug() {
        HostCalls.record("MainActivity.Native_IsDebug()");
        return true;
    }

    public static void Native_Print(String line) {
        HostCalls.record("MainActivity.Native_Print(" + line + ")");
    }
}
