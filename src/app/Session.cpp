/*
 * One Session for the whole program, made on first use.
 */
#include "app/Session.h"

Session &session()
{
    static Session current;
    return current;
}
