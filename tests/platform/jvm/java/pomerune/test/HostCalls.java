package pomerune.test;

import java.util.ArrayList;
import java.util.List;

/**
 * What the test host classes share: the record of the calls the bridge made, and the threads on
 * which they report their answers back, as the real host does.
 */
public final class HostCalls {
    static {
        // Binds the host classes' native methods to the bridge's entry points.
        System.load(System.getProperty("pomerune.bridge"));
    }

    private static final List<String> calls = new ArrayList<>();
    private static final List<Thread> answers = new ArrayList<>();

    private HostCalls() {}

    public static synchronized void record(String call) {
        calls.add(call);
    }

    /** Every call recorded since the last take, one a line. */
    public static synchronized String take() {
        final String taken = String.join("\n", calls);
        calls.clear();
        return taken;
    }

    public static void answerLater(Runnable answer) {
        final Thread thread = new Thread(answer, "host answer");
        synchronized (HostCalls.class) {
            answers.add(thread);
        }
        thread.start();
    }

    /** Waits until every answer started so far has been reported. */
    public static void awaitAnswers() throws InterruptedException {
        final List<Thread> started;
        synchronized (HostCalls.class) {
            started = new ArrayList<>(answers);
            answers.clear();
        }
        for (final Thread thread : started) {
            thread.join();
        }
    }
}
