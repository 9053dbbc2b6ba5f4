#ifndef STANDINAUTHUSEROPERATIONS_H
#define STANDINAUTHUSEROPERATIONS_H

class StandinOperations;

// The user administration of a company: its login users (listed by department, added, edited,
// deleted, locked and unlocked, passwords reset), their login history and the company's
// employees to bind a user to. Users live in the framework's own user table, so whatever is
// changed here is what the next log-in meets.
namespace StandinAuthUserOperations {
void registerOperations(StandinOperations &operations);
}

#endif
