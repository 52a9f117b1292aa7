#include "app/single_instance.h"

InstanceStep instanceStep(bool elevated, bool mutexExists) {
  if (!mutexExists) return InstanceStep::createMutex;
  return elevated ? InstanceStep::takeOver : InstanceStep::giveWay;
}

std::wstring instanceMutexName(const std::wstring& className) {
  return className + L"_SingleInstance";
}
