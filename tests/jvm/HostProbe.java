// Stands in for the host's Java side in the JNI tests: each static method
// records how it was called, and the test reads the record back through JNI.
package enginetest;

public class HostProbe {
    public static String lastCall = "";
    public static String lastArg = null;
    public static int calls = 0;
    public static String language = "fr";

    private static void record(String method, String arg) {
        lastCall = method;
        lastArg = arg;
        calls++;
    }

    public static HostProbe showMore() {
        record("showMore", null);
        return new HostProbe();
    }

    public static void showInterstitialAd() {
        record("showInterstitialAd", null);
    }

    public static void sendScreen(String name) {
        record("sendScreen", name);
    }

    public static boolean isReady() {
        record("isReady", null);
        return true;
    }

    public static void fail(String why) {
        record("fail", why);
        throw new IllegalStateException("the host failed: " + why);
    }

    public static String getCurrentLanguage() {
        record("getCurrentLanguage", null);
        return language;
    }

    public static String noLanguage() {
        return null;
    }

    public static int liveThreads() {
        return Thread.activeCount();
    }

    public static void sendEvent(String category, String action, String label, int value) {
        record("sendEvent", category + "/" + action + "/" + label + "/" + value);
    }

    public static void setCustomDimension(int index, String value) {
        record("setCustomDimension", index + "=" + value);
    }

    public static void setFlag(boolean on) {
        record("setFlag", String.valueOf(on));
    }

    public static HostProbe noAd() {
        return null;
    }

    public static HostProbe getAd() {
        return new HostProbe();
    }

    public void adshow() {
        record("adshow", null);
    }
}
