// The program's texts are GBK; the file system's names (and so /proc's) are UTF-8. These convert
// between the two. A character the other side lacks, or a byte that is no character, becomes "?".
#pragma once

#include <string>
#include <string_view>

std::string GbkFromFileName(std::string_view utf8);
std::string FileNameFromGbk(std::string_view gbk);
