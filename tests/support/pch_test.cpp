// The source of the tests' precompiled headers.
