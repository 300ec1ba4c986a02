/*
 * Turns the list-appending quad helpers of ExtMsh into functions that return a fresh list. A call
 * makes an empty local list, passes it with its arguments in unchanged order to the ExtMsh
 * function of the same name, and returns that function's result, so no state carries over between
 * calls. Corner order is decided in ExtMsh alone.
 */
#include "mesh/ext_msh.hpp"
#include "mesh/msh.hpp"

namespace Velmor {

std::vector<int> Msh::Fc(int a, int b, int c, int d) {
  std::vector<int> list;
  return ExtMsh::Fc(list, a, b, c, d);
}
std::vector<int> Msh::Fc2(int a, int b, int c, int d) {
  std::vector<int> list;
  return ExtMsh::Fc2(list, a, b, c, d);
}
std::vector<int> Msh::FcI(int a, int b, int c, int d) {
  std::vector<int> list;
  return ExtMsh::FcI(list, a, b, c, d);
}
std::vector<int> Msh::Fc2I(int a, int b, int c, int d) {
  std::vector<int> list;
  return ExtMsh::Fc2I(list, a, b, c, d);
}
// The isCw overloads hand the flag on untested, so the choice of winding also stays in ExtMsh.
std::vector<int> Msh::Fc(bool isCw, int a, int b, int c, int d) {
  std::vector<int> list;
  return ExtMsh::Fc(list, isCw, a, b, c, d);
}
std::vector<int> Msh::Fc2(bool isCw, int a, int b, int c, int d) {
  std::vector<int> list;
  return ExtMsh::Fc2(list, isCw, a, b, c, d);
}
std::vector<eng::Vector2> Msh::Fc(eng::Vector2 a, eng::Vector2 b, eng::Vector2 c, eng::Vector2 d) {
  std::vector<eng::Vector2> list;
  return ExtMsh::Fc(list, a, b, c, d);
}
std::vector<eng::Vector2> Msh::Fc2(eng::Vector2 a, eng::Vector2 b, eng::Vector2 c, eng::Vector2 d) {
  std::vector<eng::Vector2> list;
  return ExtMsh::Fc2(list, a, b, c, d);
}
std::vector<eng::Vector2> Msh::FcI(eng::Vector2 a, eng::Vector2 b, eng::Vector2 c, eng::Vector2 d) {
  std::vector<eng::Vector2> list;
  return ExtMsh::FcI(list, a, b, c, d);
}
std::vector<eng::Vector2> Msh::Fc(bool isCw, eng::Vector2 a, eng::Vector2 b, eng::Vector2 c, eng::Vector2 d) {
  std::vector<eng::Vector2> list;
  return ExtMsh::Fc(list, isCw, a, b, c, d);
}

}  // namespace Velmor
