/*
 * Swaps what hangs on each scene node as the camera moves: the entity when near, a flat picture
 * when far. RefreshScene drives it all: it measures the way from object to camera, decides whether
 * the view must change, and then detaches the old one and attaches the new. m_p_current_mo and
 * m_b_In3d record what is attached, and the next refresh compares against them.
 */
#include "game/world/UpClose.h"

#include "game/world/Arrays.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>

#include <cmath>

namespace {

/// Up to this many whole degrees off the z axis, the camera looks at an object's front or rear.
constexpr int WidestHeadOnAngle = 44;

} // namespace

Display_Object& Display_Object::SetTopAndBottom(Ogre::MovableObject* top, Ogre::MovableObject* bottom) {
    m_p_2d_top = top;
    m_p_2d_bottom = bottom;
    return *this;
}

Display_Object& Display_Object::SetSidesAndRear(Ogre::MovableObject* left, Ogre::MovableObject* right,
                                                Ogre::MovableObject* rear) {
    m_p_2d_left = left;
    m_p_2d_right = right;
    m_p_2d_rear = rear;
    return *this;
}

Tracked_Object::Tracked_Object(const CKiv::STRING& name, const CKiv::STRING& groupName, Ogre::SceneNode* node,
                               Display_Object* display)
    : m_csName(name), m_csGroupName(groupName), m_p_object(display), m_p_node(node) {}

void Tracked_Object::ViewObject(const Ogre::Vector3& direction) {
    DisplayMO(m_b_In3d ? m_p_object->m_p_entity3d : Get_2d_Facing(direction));
}

void Tracked_Object::UnViewObject() {
    if (m_p_current_mo)
        m_p_node->detachObject(m_p_current_mo);
    // Cleared so that a second call detaches nothing.
    m_p_current_mo = nullptr;
}

void Tracked_Object::DisplayMO(Ogre::MovableObject* mo) {
    m_p_current_mo = mo;
    if (mo)
        m_p_node->attachObject(mo);
}

// For (6, 3, 4) the y-z angle has the cosine 4/5 and is cut to 36, so neither top nor bottom is
// chosen; the x-z angle is 56, and x is positive, which gives the left picture.
Ogre::MovableObject* Tracked_Object::Get_2d_Facing(const Ogre::Vector3& direction) const {
    const Ogre::Vector3& d = direction;
    if (GetAngleofLength(Ogre::Vector3(0, d.y, d.z).length(), d.z) > WidestHeadOnAngle)
        return d.y > 0 ? m_p_object->m_p_2d_top : m_p_object->m_p_2d_bottom;
    if (GetAngleofLength(Ogre::Vector3(d.x, 0, d.z).length(), d.z) > WidestHeadOnAngle)
        return d.x > 0 ? m_p_object->m_p_2d_left : m_p_object->m_p_2d_right;
    return d.z >= 0 ? m_p_object->m_p_2d_front : m_p_object->m_p_2d_rear;
}

int Tracked_Object::GetAngleofLength(double radius, double l1) {
    const float cosine = static_cast<float>(std::abs(l1) / radius);
    return static_cast<int>(Ogre::Math::ACos(cosine).valueDegrees());
}

Ogre::Vector3 Tracked_Object::NegateVector3(const Ogre::Vector3& v) {
    return Ogre::Vector3::ZERO - v;
}

void Object_Tracker::AddTrackedObject(const Tracked_Object* object) {
    m_objs.Add(object);
    // Otherwise a refresh at an unchanged camera position would return early and leave the new
    // object without a view.
    m_last_position = nowhere();
}

void Object_Tracker::RemoveGroup(const CKiv::STRING& csGroupName) {
    // Backwards, so that a removal moves only entries that have already been tested.
    for (int i = static_cast<int>(m_objs.GetCount()) - 1; i >= 0; --i)
        if (m_objs.GetAt(i)->m_csGroupName == csGroupName)
            m_objs.RemoveAt(i);
}

bool Object_Tracker::RefreshScene(const Ogre::Vector3& position, bool bForceShow) {
    if (position == m_last_position)
        return true;

    for (Tracked_Object& object : Each(m_objs)) {
        const Ogre::Vector3 direction = position - object.m_p_node->_getDerivedPosition();
        const bool near = direction.length() < object.m_p_object->m_trigger_distance;
        // The direction matters only for far objects. A new far object has no current view, so it
        // counts as changed as soon as there is a picture for its side.
        const bool changed =
            near != object.m_b_In3d || (!near && object.Get_2d_Facing(direction) != object.m_p_current_mo);
        if (!changed && !bForceShow)
            continue;
        // Detaching comes first, because ViewObject overwrites the only record of what is
        // attached. m_b_In3d must be set before ViewObject, which reads it to choose the view.
        object.UnViewObject();
        object.m_b_In3d = near;
        object.ViewObject(direction);
    }
    m_last_position = position;
    return true;
}

Tracked_Object* Object_Tracker::LocateTrackedObject(const CKiv::STRING& name) {
    for (Tracked_Object& object : Each(m_objs))
        if (object.m_csName == name)
            return &object;
    return nullptr;
}
