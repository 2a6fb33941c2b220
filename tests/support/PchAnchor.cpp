// The precompiled test-framework headers are built with this file, an empty
// test program; the test executables reuse them.
