/*
 * Every call returns the same Run, built on the first call.
 */
#include "run_state.h"

Run& RUN()
{
    static Run run;
    return run;
}
