// Writes the names of the functions the link library is to export, one a
// line, from the list of its interface, into the file its argument names.

#include <cstdint>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    std::ofstream names(argv[1], std::ios::binary);
#define RIGCORE_EXPORT(name, returnType, parameters) names << #name "\n";
#include "link/RigcoreInterface.h"
    names.close();
    return names ? 0 : 1;
}
