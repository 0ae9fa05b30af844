package varnek.lomat.util;

import pomerune.test.HostCalls;

/**
 * Alert views whose buttons are pressed at once: the single button, or the second of two. The
 * three- and four-button overloads are left out, as a host without them would be.
 */
public final class AlertUtils {
    public static final int PRESSED_BUTTON = 1;

    private AlertUtils() {}

    private static native void alert0CallbackJni();

    private static native void alertCallbackJni(int index);

    public static void Native_AlertView(String title, String message, String button) {
        HostCalls.record("AlertUtils.Native_AlertView(" + title + ", " + message + ", " + button
                + ")");
        HostCalls.answerLater(AlertUtils::alert0CallbackJni);
    }

    public static void Native_AlertView(String title, String message, String button1,
            String button2) {
        HostCalls.record("AlertUtils.Native_AlertView(" + title + ", " + message + ", " + button1
                + ", " + button2 + ")");
        HostCalls.answerLater(() -> alertCallbackJni(PRESSED_BUTTON));
    }
}
