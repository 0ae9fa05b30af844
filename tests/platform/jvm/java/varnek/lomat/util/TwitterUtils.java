package varnek.lomat.util;

import pomerune.test.HostCalls;

/** Posts that end as their text asks: "cancel", "fail", or anything else for success. */
public final class TwitterUtils {
    private TwitterUtils() {}

    private static native void shareSuccessCallbackJni();

    private static native void shareFailureCallbackJni();

    private static native void shareCancelCallbackJni();

    private static native void shareAlwaysCallbackJni();

    public static void Native_TwitterPost(String text, String image, String extra) {
        HostCalls.record("TwitterUtils.Native_TwitterPost(" + text + ", " + image + ", " + extra
                + ")");
        HostCalls.answerLater(() -> {
            if (text.equals("cancel")) {
                shareCancelCallbackJni();
            } else if (text.equals("fail")) {
                shareFailureCallbackJni();
            } else {
                shareSuccessCallbackJni();
            }
            shareAlwaysCallbackJni();
        });
    }
}
