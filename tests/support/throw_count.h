#pragma once
// The exceptions thrown in this process so far, of any type: a test of work
// that must not throw for each bad value of a file counts them around it.
long long antal_kast();
