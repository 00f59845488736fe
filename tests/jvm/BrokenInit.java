// A class whose static initialiser throws: looking up or calling its methods
// raises ExceptionInInitializerError, which the JNI layer must clear.
package enginetest;

public class BrokenInit {
    static final int VALUE = compute();

    private static int compute() {
        throw new RuntimeException("broken static initialiser");
    }

    public static void ping() {}
}
