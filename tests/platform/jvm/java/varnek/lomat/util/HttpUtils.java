package varnek.lomat.util;

import pomerune.test.HostCalls;

/**
 * Remote settings that show what arrived: numbers come back changed from their default, a string
 * comes back with its count of code points, the key "throw" throws and the key "null" answers
 * null.
 */
public final class HttpUtils {
    private HttpUtils() {}

    private static void failOn(String key) {
        if (key.equals("throw")) {
            throw new IllegalArgumentException("no setting " + key);
        }
    }

    public static boolean Native_InitPronounce() {
        HostCalls.record("HttpUtils.Native_InitPronounce()");
        return true;
    }

    public static boolean Native_HasPronounceLoaded() {
        HostCalls.record("HttpUtils.Native_HasPronounceLoaded()");
        return true;
    }

    public static int Native_GetIntPronounce(String key, int def) {
        HostCalls.record("HttpUtils.Native_GetIntPronounce(" + key + ", " + def + ")");
        failOn(key);
        return key.equals("sub") ? 0 : def + 1;
    }

    public static float Native_GetFloatPronounce(String key, float def) {
        HostCalls.record("HttpUtils.Native_GetFloatPronounce(" + key + ", " + def + ")");
        failOn(key);
        return def * 2;
    }

    public static double Native_GetDoublePronounce(String key, double def) {
        HostCalls.record("HttpUtils.Native_GetDoublePronounce(" + key + ", " + def + ")");
        failOn(key);
        return def * 2;
    }

    public static boolean Native_GetBoolPronounce(String key, boolean def) {
        HostCalls.record("HttpUtils.Native_GetBoolPronounce(" + key + ", " + def + ")");
        failOn(key);
        return !def;
    }

    public static String Native_GetStringPronounce(String key, String def) {
        HostCalls.record("HttpUtils.Native_GetStringPronounce(" + key + ", " + def + ")");
        failOn(key);
        if (key.equals("null")) {
            return null;
        }
        if (key.equals("def")) {
            return def;
        }
        return key + ":" + key.codePointCount(0, key.length());
    }
}
