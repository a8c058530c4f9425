// Defines one global int, zero-initialized as a static, and nothing else.
int stubTesting;
