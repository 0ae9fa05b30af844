package varnek.lomat.util;

import pomerune.test.HostCalls;

/** Web pages and the in-app web view. */
public final class WebViewUtils {
    private WebViewUtils() {}

    public static void Native_OpenWebPage(String url) {
        HostCalls.record("WebViewUtils.Native_OpenWebPage(" + url + ")");
    }

    public static void Native_OpenWebView(String url) {
        HostCalls.record("WebViewUtils.Native_OpenWebView(" + url + ")");
    }

    public static void Native_CloseWebView() {
        HostCalls.record("WebViewUtils.Native_CloseWebView()");
    }
}
